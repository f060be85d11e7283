#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

/// The view of a full-screen house ad: it counts down in real time, and may be closed before the end.
class HouseAd : public Component
{
public:
    static void Describe(Fields<HouseAd>& i_Fields);

    float Elapsed() const { return m_Elapsed; }
    bool IsFinished() const { return m_Elapsed >= m_Seconds; }
    bool IsRunning() const { return !m_IsClosed && !IsFinished(); }

    void OnCreated() override;
    void OnFrame() override;

    Event<> Clicked;

private:
    void showCountdown();

    float m_Seconds = 5.0f;
    Handle<Text> m_Countdown;
    Handle<Image> m_Progress;
    Handle<Button> m_CloseButton;
    Handle<Button> m_ClickArea;

    float m_Elapsed = 0.0f;
    bool m_IsClosed = false;
};
