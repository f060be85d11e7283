/*
 * Opens and closes menu screens through the shared menu manager and checks which screens count as
 * open, how far their fade has got and what is logged on a mistake. The fixture spawns two screens
 * of one type under a root with the manager's references, then keeps the manager and the screen it
 * found. The tests move time by hand, because a fade advances with the world's steps.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/MenuManager.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

using namespace RavixSDK;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
class Screen_Sample : public TMenuScreen
{
};

REGISTER_TYPE(Screen_Sample);

class Screens : public WorldTest
{
protected:
    void SetUp() override
    {
        Spawn(R"({"RectTransform": {}, "MenuScreenRefs": {}, "Children": [
            {"Name": "Not a screen"},
            {"Template": "ui/templates/Screen.json", "Name": "First", "Screen_Sample": {}},
            {"Template": "ui/templates/Screen.json", "Name": "Second", "Screen_Sample": {}}]})");
        m_Menus = MenuManagerBase::Instance();
        m_Screen = m_Menus->GetMenuScreen<Screen_Sample>();
        // Both screens have the same type, so the second is reported as a duplicate and the first
        // keeps the place. Taking the error here also keeps it out of what a test reads later.
        ASSERT_THAT(TakeErrors(), ElementsAre(HasSubstr("Menu Name - 'Second' (Screen_Sample)")));
        ASSERT_EQ(m_Screen->Name(), "First");
    }

    bool IsOpen() const { return m_Menus->IsScrenOpened("Screen_Sample"); }
    float Alpha() const { return m_Screen->GetComponentInChildren<CanvasGroup>()->Alpha(); }

    MenuManagerBase* m_Menus = nullptr;
    Screen_Sample* m_Screen = nullptr;
};
}

TEST_F(Screens, AScreenCountsAsOpenFromTheEndOfOneFadeToTheEndOfTheOther)
{
    m_Menus->OpenMenuScreen("Screen_Sample");
    EXPECT_FALSE(IsOpen());
    Step();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Alpha(), 1.0f);

    m_Menus->CloseMenuScreen("Screen_Sample", true);
    RunFor(0.1f);
    // Halfway through the closing fade the screen still counts as open, although its alpha has
    // already dropped.
    EXPECT_TRUE(IsOpen());
    EXPECT_LT(Alpha(), 1.0f);
    RunFor(0.1f);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(m_Screen->GetSceneObject()->IsActiveSelf());
}

TEST_F(Screens, EveryFinishedOpeningIsListedAndAnInterruptedOneIsNot)
{
    m_Screen->Open(true);
    Step();
    // One step after the opening began it is cut short, so it must not turn up as open even a
    // second later.
    m_Menus->CloseAll();
    RunFor(1.0f);
    EXPECT_FALSE(IsOpen());

    for (int i = 0; i < 2; ++i)
    {
        m_Screen->Open();
        Step();
    }
    m_Screen->Close();
    Step();
    // Two finished openings list the name twice and one close takes away one entry, which leaves
    // one.
    EXPECT_THAT(m_Menus->OpenedScreens, ElementsAre("First"));

    m_Menus->OnCoreLoopReset();
    EXPECT_FALSE(IsOpen());
}

TEST_F(Screens, AnUnknownNameIsReported)
{
    m_Menus->OpenMenuScreen("Screen_Nowhere");
    m_Menus->CloseMenuScreen("Screen_Nowhere", true);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Can't open Screen_Nowhere Menu. Null Ref.", "Can't close Screen_Nowhere Menu. Null Ref."));
}
