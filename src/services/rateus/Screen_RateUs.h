#pragma once

#include "framework/screens/TMenuScreen.h"

namespace RavixSDK
{
class BasicButton;
class RateUsStar;

/// Asks for one to five stars. A "Yes" with all five opens the game's store page.
class Screen_RateUs : public TMenuScreen
{
public:
    static void Describe(Fields<Screen_RateUs>& i_Fields);

    int StarCount() const;
    bool IsFiveStar() const { return StarCount() > 4; }

    void OnEnabled() override;
    void OnDisabled() override;
    void SetRefs() override;

private:
    void onStarSelected(int i_Index);
    void onNo();
    void onYes();

    std::vector<Handle<RateUsStar>> m_Star;
    Handle<BasicButton> m_LaterButton;
    Handle<BasicButton> m_NoButton;
    Handle<BasicButton> m_YesButton;
};
}
