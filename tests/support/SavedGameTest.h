#pragma once

#include "engine/platform/Store.h"
#include "engine/playtest/Playtest.h"
#include "engine/playtest/UiProbe.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

#include <sstream>

/// Plays scripts on the whole game, from a save that the test prepares.
class SavedGameTest : public WorldTest
{
protected:
    /// Starts the game as a player who has given consent and seen the tutorials. A second call is a restart.
    void StartGame(const StoreValues& i_Saved = {})
    {
        m_Game.reset();
        m_Options.DataFolder = TempFolder();
        Restart();
        Store::SetInt("cons", 1);
        for (const char* tutorial : {"Video", "Card", "Stage", "Weapon"})
            Store::SetInt(fmt::format("Is{}TutorialActiveTutorial", tutorial), 0);
        for (const auto& [key, value] : i_Saved)
        {
            if (const int* number = std::get_if<int>(&value))
                Store::SetInt(key, *number);
            else
                Store::SetString(key, std::get<std::string>(value));
        }
        Store::Save();
        Relaunch();
    }

    /// Quits, and starts again on the save just as it was left.
    void Relaunch()
    {
        m_Game.reset();
        EndWorld();
        m_Device.World = m_Options;
        ASSERT_TRUE(m_Game.emplace(m_Device, m_FramesPerSecond, m_Printed).Start());
        ASSERT_TRUE(m_Game->Wait(2.0f));
    }

    [[nodiscard]] testing::AssertionResult Play(const std::string& i_Script)
    {
        std::istringstream script(i_Script);
        return testing::AssertionResult(m_Game->RunScript(script, "script")) << m_Game->Failure();
    }

    static bool Shows(std::string_view i_Path) { return UiProbe::Find(i_Path); }

    /// The text at the end of a path, if it shows.
    static std::string Reads(std::string_view i_Path)
    {
        const SceneObject* label = UiProbe::Find(i_Path);
        return label ? label->GetComponent<Text>()->GetText() : "(hidden)";
    }

    HostOptions m_Device;
    int m_FramesPerSecond = 60; ///< Of the stepped clock, from the next start.
    std::ostringstream m_Printed;
    std::optional<Playtest> m_Game;
};
