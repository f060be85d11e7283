/*
 * Starts the game in a window, with a seed from the system's random source and the options from
 * the command line; PlayInWindow's result decides the exit status.
 */
#include "engine/host/CommandLine.h"
#include "engine/host/PlayInWindow.h"

#include <random>

int main(int i_Count, char** i_Arguments)
{
    HostOptions options{.World = {.Seed = std::random_device()(), .IsDebugBuild = RAVIX_DEBUG_BUILD}};
    CommandLine commandLine("ravix", "A toy-box brawler. Drag or use WASD to move; J, K and L are the three buttons.");
    if (const std::optional<int> status = commandLine.AddGameOptions(options).Parse(i_Count, i_Arguments))
        return *status;
    return PlayInWindow("Ravix", options) ? 0 : 1;
}
