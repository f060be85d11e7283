#pragma once

#include "framework/screens/TMenuScreen.h"

namespace RavixSDK
{
class FadeAnimButton;
}

/// Base of the screens that end a fight with an offer, and a "No Thanks" that fades in after a while.
class TResultScreen : public RavixSDK::TMenuScreen
{
public:
    static void Describe(Fields<TResultScreen>& i_Fields);

    void OnEnabled() override;
    void SetRefs() override;

protected:
    /// True once for each opening, for whatever answers the offer first. "No Thanks" is off from then on.
    [[nodiscard]] bool takeAnswer();

    virtual void onNoThanksButtonClick() = 0;

    Handle<RavixSDK::FadeAnimButton> m_NoThanks;

private:
    bool m_IsAnswered = false;
};
