/*
 * Checks how a game window opens or fails to open, from outside the game. The first test breaks
 * the start in three ways and compares the text handed to the Show callback with the errors that
 * were logged. The second starts an X server for each case and opens the window in a forked child,
 * since a refused request could end the whole process. The child's exit code carries the result
 * back to the parent.
 */
#include "engine/host/PlayInWindow.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"
#include "engine/platform/Window.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Lives outside the test because Show is a plain function and can't capture a local.
std::vector<std::string> s_Shown;

void Show(const std::string& i_Title, const std::string& i_Errors)
{
    s_Shown.push_back(i_Title + ": " + i_Errors);
}
}

TEST(PlayInWindow, ShowsWhyTheGameCannotStartInTheWordsOfItsLog)
{
    // The last argument, 0, keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The call to mkdtemp replaces the six X in place, so from the next line on this string holds
    // the real folder name.
    std::string folder = (std::filesystem::temp_directory_path() / "ravix-test-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(folder.data()));
    StoreValues values;
    // Held until the test ends, so that the first case finds its folder in use. The plain file
    // made next blocks the second case: no folder can be created beneath a file.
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
        // Gathers the errors alone, joined by line breaks with none at the end, so that the result
        // can equal the shown text exactly.
        const Log::Sink outer = Log::SetSink([&](Log::eLevel i_Level, std::string_view i_Text) {
            if (i_Level == Log::eLevel::Error)
                logged.append(logged.empty() ? "" : "\n").append(i_Text);
        });
        s_Shown.clear();
        EXPECT_FALSE(PlayInWindow("Ravix", {.World = options, .Size = Vector2Int(180, 320)}, &Show));
        // The sink refers to the local string of this round, so the outer one must be back before
        // the round ends.
        Log::SetSink(outer);
        EXPECT_THAT(logged, testing::HasSubstr(words));
        EXPECT_EQ(s_Shown, std::vector{"Ravix: " + logged});
    }
    std::filesystem::remove_all(folder);
}

namespace
{
/// An X server of its own for a test, if Xvfb is installed.
class VirtualScreen
{
public:
    // Forks the server, which picks a free display itself and writes its number into the pipe. The
    // read waits until that number comes or the server has ended, so no delay has to be guessed.
    explicit VirtualScreen(std::vector<std::string> i_Options)
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        m_Server = fork();
        if (m_Server == 0)
        {
            close(ends[0]);
            std::vector<std::string> words{"Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten", "tcp"};
            words.insert(words.end(), i_Options.begin(), i_Options.end());
            std::vector<char*> arguments;
            // These pointers reach into the words, so the list must not change between here and
            // the exec.
            for (std::string& word : words)
                arguments.push_back(word.data());
            arguments.push_back(nullptr);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            execvp("Xvfb", arguments.data());
            // Reached only if the exec failed. The exit closes the last writing end, the parent's
            // read gets nothing, and the display stays empty.
            _exit(127);
        }
        // With this end still open in the parent, the read would wait for ever if the server ended
        // without a word.
        close(ends[1]);
        // The read takes at most 15 of the 16 zeroed bytes, so the text stays terminated. An
        // answer of "99" and a line break becomes ":99".
        std::array<char, 16> number{};
        if (m_Server > 0 && read(ends[0], number.data(), number.size() - 1) > 0)
            m_Display = ":" + std::string(number.data(), strcspn(number.data(), "\n"));
        close(ends[0]);
    }
    ~VirtualScreen()
    {
        if (m_Server > 0)
        {
            kill(m_Server, SIGTERM);
            waitpid(m_Server, nullptr, 0);
        }
    }

    const std::string& Display() const { return m_Display; } ///< Empty if it didn't start.

private:
    pid_t m_Server = -1;
    std::string m_Display;
};

enum eOpened
{
    Opened = 0,
    EndedInXlib = 1, ///< Xlib's own handler of a refused request exits with 1.
    Refused = 2,
};
}

TEST(PlayInWindow, OpensThroughEitherWayOrSaysWhyWithoutEndingInXlib)
{
    struct Case
    {
        std::vector<std::string> Server;
        const char* DriverFolder; ///< Null for the installed drivers.
        eOpened Expected;
    };
    const Case cases[] = {
        {{"-screen", "0", "640x480x24"}, nullptr, Opened},
        {{"-screen", "0", "640x480x24", "-extension", "GLX"}, nullptr, Opened}, // Through EGL.
        // GLX then asks the server for a context it refuses.
        {{"-screen", "0", "640x480x16"}, "/nonexistent", Refused},
        {{"-screen", "0", "640x480x24"}, "/nonexistent", Refused},
    };
    for (const Case& each : cases)
    {
        const VirtualScreen screen(each.Server);
        if (screen.Display().empty())
            GTEST_SKIP() << "needs Xvfb";
        SCOPED_TRACE(fmt::format("{} {}", fmt::join(each.Server, " "), each.DriverFolder ? each.DriverFolder : ""));
        const pid_t game = fork();
        if (game == 0)
        {
            // Set in the child alone, so neither the parent nor the next case sees these
            // variables.
            setenv("DISPLAY", screen.Display().c_str(), 1);
            setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
            if (each.DriverFolder)
                setenv("LIBGL_DRIVERS_PATH", each.DriverFolder, 1);
            int errors = 0;
            Log::SetSink([&](Log::eLevel i_Level, std::string_view i_Text) {
                errors += i_Level == Log::eLevel::Error && i_Text.starts_with("Can't draw");
            });
            WindowOpening opening("Ravix", Vector2Int(180, 400));
            const bool isSized = opening.ScreenSize() == Vector2Int(180, 400);
            const std::unique_ptr<Window> window = opening.Take();
            // 0 stands for a window of the size asked for, 2 for no window and exactly one
            // matching error, and 3 for everything else, such as a wrong size or a silent failure.
            // Leaving by _exit also skips the destructor of the screen, which would stop the
            // parent's server.
            _exit(window && isSized && window->Size() == Vector2Int(180, 400) ? Opened
                  : window || errors != 1                                     ? 3
                                                                              : Refused);
        }
        int status = 0;
        waitpid(game, &status, 0);
        // False if a signal ended the child, in which case the exit code would mean nothing.
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), each.Expected);
    }
}
