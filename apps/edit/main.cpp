/*
 * Builds a command line from the table of edit commands, starts a host for the world that the
 * options describe, and runs the command chosen. Parsing writes straight through the arguments'
 * pointers, so it comes before Run. The exit status is 0 for success, 1 when the store doesn't
 * open, the command fails or an error was logged, and 2 for a bad command line.
 */
#include "EditCommand.h"

#include "engine/host/Host.h"
#include "engine/platform/Store.h"

#include <CLI/CLI.hpp>

int main(int i_Count, char** i_Arguments)
{
    WorldOptions options{.IsDebugBuild = RAVIX_DEBUG_BUILD};
    CLI::App program("Does what a designer does to Ravix's content at editing time.", "ravix-edit");
    program.add_option("--content", options.ContentFolder, "The content folder")->check(CLI::ExistingDirectory);
    program.add_option("--data-dir", options.DataFolder,
                       "The saved progress that actions read and write (default: none)");
    // Exactly one command must be named, so once parsing succeeds its callback has set chosen.
    program.require_subcommand(1);

    const EditCommand* chosen = nullptr;
    for (const EditCommand& command : EditCommand::All())
    {
        CLI::App* parser = program.add_subcommand(command.Name, command.Help)->callback([&] { chosen = &command; });
        for (const EditArgument& argument : command.Arguments)
        {
            if (argument.Flag)
                parser->add_flag(argument.Name, *argument.Flag, argument.Help);
            else if (CLI::Option* option = parser->add_option(argument.Name, *argument.Value, argument.Help)
                                               ->required(argument.IsRequired);
                     !argument.Choices.empty())
                option->check(CLI::IsMember(argument.Choices));
        }
    }

    try
    {
        program.parse(i_Count, i_Arguments);
    }
    catch (const CLI::ParseError& error)
    {
        // A request for help is thrown too, and exit gives 0 for it. The library's various error
        // codes all become 2.
        return program.exit(error) == 0 ? 0 : 2;
    }

    // Known only after parsing: the world is for editing unless the command has a RunsTheGame that
    // holds true.
    options.IsEditing = !chosen->RunsTheGame || !*chosen->RunsTheGame;
    Host host({.World = options});
    EditCommand::RunningHost = &host;
    return Store::Open() && chosen->Run() && Log::ErrorCount() == 0 ? 0 : 1;
}
