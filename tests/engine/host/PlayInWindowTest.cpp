#include "engine/host/PlayInWindow.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace
{
std::vector<std::string> s_Shown;

void Show(const std::string& i_Title, const std::string& i_Errors)
{
    s_Shown.push_back(i_Title + ": " + i_Errors);
}
}

TEST(PlayInWindow, ShowsWhyTheGameCannotStartInTheWordsOfItsLog)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string folder = (std::filesystem::temp_directory_path() / "ravix-test-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(folder.data()));
    StoreValues values;
    const auto otherCopy = SaveFile::Open(folder + "/taken", values);
    ASSERT_TRUE(otherCopy && Files::Write(folder + "/file", "not a folder"));

    const std::pair<WorldOptions, std::string_view> cases[] = {
        {{.DataFolder = folder + "/taken"}, "Another copy of the game is using"},
        {{.DataFolder = folder + "/file/data"}, "Progress can't be saved in"},
        {{.ContentFolder = folder + "/no-content", .DataFolder = folder + "/data"}, "scenes/Main.json"},
    };
    for (const auto& [options, words] : cases)
    {
        SCOPED_TRACE(words);
        std::string logged;
        const Log::Sink outer = Log::SetSink([&](Log::eLevel i_Level, std::string_view i_Text) {
            if (i_Level == Log::eLevel::Error)
                logged.append(logged.empty() ? "" : "\n").append(i_Text);
        });
        s_Shown.clear();
        EXPECT_FALSE(PlayInWindow("Ravix", {.World = options, .Size = Vector2Int(180, 320)}, &Show));
        Log::SetSink(outer);
        EXPECT_THAT(logged, testing::HasSubstr(words));
        EXPECT_EQ(s_Shown, std::vector{"Ravix: " + logged});
    }
    std::filesystem::remove_all(folder);
}
