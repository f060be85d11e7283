/*
 * Runs each test's world on a private view of the shipped content and fails the test for errors
 * left in the log. The view starts as a single link to the shipped folder, and writing a file
 * unfolds the folders along its path into real folders of links. Everything written lies in one
 * temporary folder, which goes when the test ends.
 */
#include "support/WorldTest.h"

#include "engine/core/Files.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace
{
/// Turns a link to a folder into a folder of links, so that files can be added without touching the original.
void MakeWritable(const fs::path& i_Folder)
{
    // A folder that is already real stays as it is, with the files from earlier writes.
    if (!fs::is_symlink(i_Folder))
        return;
    const fs::path original = fs::read_symlink(i_Folder);
    fs::remove(i_Folder);
    fs::create_directory(i_Folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(original))
        fs::create_symlink(entry.path(), i_Folder / entry.path().filename());
}
}

WorldTest::WorldTest()
{
    // The sink goes in before the world starts, so errors from its start count too.
    m_OuterSink = Log::SetSink([this](Log::eLevel i_Level, std::string_view i_Text) {
        m_Log.emplace_back(i_Text);
        if (i_Level == Log::eLevel::Error)
            m_Errors.emplace_back(i_Text);
    });
    m_Options.ContentFolder = TempFolder() + "/content";
    fs::create_directory_symlink(Files::DefaultContentFolder(), m_Options.ContentFolder);
    Restart();
}

WorldTest::~WorldTest()
{
    // The sink still listens here, so errors logged while the world ends also fail the test.
    EndWorld();
    for (const std::string& error : m_Errors)
        ADD_FAILURE() << "Logged: " << error;
    Log::SetSink(std::move(m_OuterSink));
    // Removes the links themselves and does not follow them into the shipped content.
    fs::remove_all(m_TempFolder);
}

void WorldTest::Restart()
{
    m_World.emplace(m_Options);
}

void WorldTest::Step(int i_Frames, float i_FrameTime)
{
    for (int i = 0; i < i_Frames; ++i)
        m_World->Step(i_FrameTime);
}

void WorldTest::RunFor(float i_Seconds, float i_FrameTime)
{
    Step(static_cast<int>(std::lround(i_Seconds / i_FrameTime)), i_FrameTime);
}

bool WorldTest::RunUntil(FunctionRef<bool()> i_Condition, float i_Seconds, float i_FrameTime)
{
    // The condition is checked before each step and once after the last: 10 seconds at 1/60 allow
    // 600 steps and 601 checks.
    for (long frames = std::lround(i_Seconds / i_FrameTime); !i_Condition(); Step(1, i_FrameTime))
        if (frames-- == 0)
            return false;
    return true;
}

const std::string& WorldTest::TempFolder()
{
    if (m_TempFolder.empty())
    {
        std::string pattern = fs::temp_directory_path() / "ravix-test-XXXXXX";
        m_TempFolder = mkdtemp(pattern.data());
    }
    return m_TempFolder;
}

void WorldTest::WriteContent(const std::string& i_Path, std::string_view i_Bytes)
{
    fs::path path = TempFolder() + "/content";
    for (const fs::path& name : fs::path(i_Path))
    {
        // For `a/b.json` this unfolds `content`, then `content/a`; the last name is only appended.
        MakeWritable(path);
        path /= name;
    }
    ASSERT_TRUE(Files::Write(path, i_Bytes)) << path;
}

SceneObject* WorldTest::Spawn(std::string_view i_Json)
{
    const std::string path = fmt::format("Spawned{}.json", ++m_Spawned);
    WriteContent(path, i_Json);
    const SceneObject* source = Resources::Load<SceneObject>(path);
    return Scene::Copy(source, nullptr, [&](SceneObject& i_Copy) { i_Copy.SetName(source->Name()); });
}

int WorldTest::CountLogged(std::string_view i_Text) const
{
    // A line that holds the text twice still counts once.
    const auto contains = [&](const std::string& i_Line) { return i_Line.find(i_Text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_Log, contains));
}
