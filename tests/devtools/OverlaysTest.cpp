/*
 * Starts the main scene under three combinations of debug build and debug mode and checks that the
 * overlay controls and debug drawing appear only when both are on.
 */
#include "engine/core/Files.h"
#include "engine/host/Host.h"
#include "engine/render/IDebugDrawable.h"
#include "support/WorldTest.h"

namespace
{
struct Doodle : Component, IDebugDrawable
{
    void OnDrawDebug() const override { WasDrawn = true; }

    mutable bool WasDrawn = false;
};

using OverlaysTest = WorldTest;
}

TEST_F(OverlaysTest, TheyShowOnlyInADebugBuildWithDebugModeOn)
{
    const std::string path = "resources/GameConfig.json";
    // Read once, before the loop puts its own config in place, so this is the shipped file that is
    // checked for being off.
    Json config = *Json::Parse(*Files::Read(Resources::FullPath(path)));
    EXPECT_FALSE(config["Debug"]["m_DebugMode"].Bool()) << "It must be shipped off";

    for (const auto& [isDebugBuild, isDebugMode] : {std::pair{true, true}, {true, false}, {false, true}})
    {
        config.Find("Debug")->Set("m_DebugMode", isDebugMode);
        WriteContent(path, config.Dump());
        // Options and config are both set before Restart, because the new world is the one that
        // has to see them.
        m_Options.IsDebugBuild = isDebugBuild;
        Restart();
        ASSERT_TRUE(Scene::Load(Host::MainScene));
        const Doodle* doodle = Make<Doodle>();
        Step(2);

        const bool shouldShow = isDebugBuild && isDebugMode;
        for (const char* control : {"GameLoopButtons/Switch", "GameLoopButtons/Hide", "FPS Toggle"})
            EXPECT_EQ(Scene::FindObject(control)->IsActiveInHierarchy(), shouldShow) << control;
        EXPECT_EQ(doodle->WasDrawn, shouldShow);
    }
}
