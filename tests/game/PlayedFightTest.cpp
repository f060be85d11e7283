/*
 * Drives whole fights through scripts and single touches, to check that they repeat exactly for a
 * seed, can be won at different frame rates, and respond to two thumbs at once. The checks read
 * the dumped game state, the player's state machine and transform, and the camera.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "fighters/pilots/ShortcutPlayer.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "support/SavedGameTest.h"

#include <filesystem>

using PlayedFight = SavedGameTest;

TEST_F(PlayedFight, TheSameSeedGivesTheSameBrawlWithAndWithoutPictures)
{
    std::vector<Json> dumps;
    // The text replaces both {0} marks in the script, so the first run has blank lines where the
    // second takes pictures.
    for (const std::string& look : {std::string(), "shot " + TempFolder() + "/brawl.png"})
    {
        // The old game is closed before its save files go, so it cannot write them again and both
        // runs start from the same values.
        m_Game.reset();
        for (const char* save : {"/save.db", "/save.backup.db"})
            std::filesystem::remove(TempFolder() + save);
        StartGame({{"HighScoreLevel", 20}});
        ASSERT_TRUE(Play(fmt::format("tap Stage 2\nfight skilled 4\n{0}\nfight skilled 4\n{0}\nfight masher 6", look)));
        dumps.push_back(m_Game->Dump());
    }
    // Guards against comparing two fights that hardly began.
    EXPECT_GT(dumps[0]["fighters"].Size(), 4u);
    EXPECT_EQ(dumps[0].Dump(), dumps[1].Dump());
}

TEST_F(PlayedFight, AFightIsWonAtEveryFrameRate)
{
    for (const int framesPerSecond : {15, 30, 60, 144})
    {
        m_FramesPerSecond = framesPerSecond;
        StartGame({{"HighScoreLevel", 5}});
        ASSERT_TRUE(Play("tap Stage 2\nfight skilled\nwait 3\nexpect state Finished\nexpect level 6"))
            << framesPerSecond << " frames a second";
    }
}

TEST_F(PlayedFight, ATapStrikesInItsOwnFrameWhileTheOtherThumbSteers)
{
    StartGame();
    ASSERT_TRUE(Play("tap Play Button\nuntil tappable Attack Button\nwait 0.5"));
    const auto* player = Ravix::Game::Entities::Characters::Players::ShortcutPlayer::GetPlayer();
    // Holds if the player moves more than 0.2 units to the left within 0.2 seconds. Touch 1 is
    // never lifted, so this must hold both before and after the strike.
    const auto runsLeft = [&] {
        const float start = player->GetTransform()->Position().x;
        return m_Game->Wait(0.2f) && player->GetTransform()->Position().x < start - 0.2f;
    };

    ASSERT_TRUE(Play("touch 1 down 0.3 0.3\nwait 0.05\ntouch 1 move 0.1 0.3"));
    EXPECT_TRUE(runsLeft());

    // Dividing by the screen size turns the tap point into fractions of the screen, the form in
    // which touches are given.
    const Vector2 attack = *UiProbe::TapPoint(*UiProbe::Find("Attack Button")) / Screen::Size();
    m_Game->Touch(2, eTouchPhase::Began, attack);
    m_Game->Step();
    EXPECT_TRUE(player->StateMachine()->GetStrike());

    m_Game->Touch(2, eTouchPhase::Ended, attack);
    ASSERT_TRUE(m_Game->Until([&] { return !player->StateMachine()->GetStrike(); }, "the strike to end", 2.0f));
    EXPECT_TRUE(runsLeft());
}

TEST_F(PlayedFight, ThePlayerStaysInViewWhileFleeingSideways)
{
    StartGame();
    ASSERT_TRUE(Play("tap Play Button\nuntil tappable Roll Button\ntouch 1 down 0.3 0.3\nwait 0.05\n"
                     "touch 1 move 0.2 0.26\nwait 0.2\ntap Roll Button"));
    const Transform& player = *Ravix::Game::Entities::Characters::Players::ShortcutPlayer::GetPlayer()->GetTransform();
    float leftmost = 1.0f;
    for (int frame = 0; frame < 90 && m_Game->Step(); ++frame)
        leftmost = std::min(leftmost, Camera::Main()->WorldToViewportPoint(player.Position() + Up).x);
    EXPECT_GT(leftmost, 0.12f);
}
