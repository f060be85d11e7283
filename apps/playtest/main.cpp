/*
 * Plays the game from a script on a stepped clock and tells the outcome by its exit status. The
 * options are parsed first, then the notch and the script's file are checked, so that a bad
 * request ends before there is a Playtest. From then on failures count through the log: a single
 * logged error makes the status 1.
 */
#include "engine/host/CommandLine.h"
#include "engine/playtest/PlaySteps.h"
#include "engine/playtest/Playtest.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace
{
// Builds the help from the table of steps, so a step added there is listed without a change here.
std::string Purpose()
{
    std::string text = "Plays the game from a script, as fast as it can. A script has one step to a line:\n";
    for (const PlayStep& step : PlaySteps::All())
        text += fmt::format("  {} {}\n", step.Name, step.Usage);
    return text;
}
}

int main(int i_Count, char** i_Arguments)
{
    HostOptions options{.World = {.IsDebugBuild = RAVIX_DEBUG_BUILD}};
    int frameRate = 60;
    int videoQuality = VideoEncoder::UsualQuality;
    std::string script;
    CommandLine commandLine("ravix-playtest", Purpose());
    commandLine.AddGameOptions(options)
        .AddContent(options)
        .AddDpi(options)
        .Add("--notch", options.Notch, 0, HostOptions::MostNotch, "Pixels at the top of the screen that a notch takes")
        .AddFlag("--debug-build", options.World.IsDebugBuild, "Count as a debug build")
        .Add("--fps", frameRate, 5, 1000, "Frames to a second of the stepped clock")
        .Add("--video-quality", videoQuality, 0, VideoEncoder::BestQuality, "Of recordings: less makes smaller files")
        .Add("script", script, "The script's file, or - for standard input");
    // A value ends the program with that status; none means carry on.
    if (const std::optional<int> status = commandLine.Parse(i_Count, i_Arguments))
        return *status;
    // A notch as tall as the screen would leave nothing to play on.
    if (options.Notch >= options.Size.value_or(HostOptions::DefaultSize).y)
    {
        fmt::print(stderr, "--notch: {} leaves nothing of the screen's height\n", options.Notch);
        return 2;
    }

    // Stays closed when the script is "-", which is how the choice between the file and standard
    // input is made below.
    std::ifstream file;
    if (script != "-")
    {
        file.open(script);
        // On some platforms a directory opens as a stream without an error, so it needs a test of
        // its own.
        if (!file || std::filesystem::is_directory(script))
        {
            Log::Error("Can't read {}", script);
            return 1;
        }
    }

    {
        // The inner scope destroys the playtest before the error count is read for the exit
        // status.
        Playtest playtest(options, frameRate, std::cout);
        playtest.SetVideoQuality(videoQuality);
        if (playtest.Start())
            playtest.RunScript(file.is_open() ? file : std::cin, script);
    }
    // Every failure is logged, and so is whatever goes wrong as the world ends.
    return Log::ErrorCount() == 0 ? 0 : 1;
}
