#pragma once

#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"

#include <gtest/gtest.h>

/// A test in a world of its own, on the shipped content. An error in the log fails it unless the test takes it.
class WorldTest : public testing::Test
{
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    WorldTest();
    ~WorldTest() override;

    /// Ends the world and makes a new one from `m_Options`.
    void Restart();
    void EndWorld() { m_World.reset(); }

    void Step(int i_Frames = 1, float i_FrameTime = FrameTime);
    void RunFor(float i_Seconds, float i_FrameTime = FrameTime);
    /// False if the condition is still unmet after the time.
    [[nodiscard]] bool RunUntil(FunctionRef<bool()> i_Condition, float i_Seconds = 10.0f,
                                float i_FrameTime = FrameTime);

    /// A folder that goes with the test.
    const std::string& TempFolder();
    /// Adds or replaces a content file for this test alone; the rest of the shipped content stays in view.
    void WriteContent(const std::string& i_Path, std::string_view i_Bytes);
    /// Puts an object into the scene, from the JSON of a template.
    SceneObject* Spawn(std::string_view i_Json);

    /// A component on a new object.
    template <class T>
    T* Make(std::string i_Name = "Test")
    {
        return SceneObject::Create(std::move(i_Name))->AddComponent<T>();
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }
    /// How many lines of the log, of any level, contain the text.
    int CountLogged(std::string_view i_Text) const;

    WorldOptions m_Options;
    std::optional<World> m_World;
    std::vector<std::string> m_Log;

private:
    Log::Sink m_OuterSink;
    std::vector<std::string> m_Errors;
    std::string m_TempFolder;
    int m_Spawned = 0;
};
