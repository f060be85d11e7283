#include "EditCommand.h"

#include "engine/scene/World.h"

#include <CLI/CLI.hpp>

int main(int i_Count, char** i_Arguments)
{
    WorldOptions options{.IsDebugBuild = RAVIX_DEBUG_BUILD, .IsEditing = true};
    CLI::App program("Does what a designer does to Ravix's content at editing time.", "ravix-edit");
    program.add_option("--content", options.ContentFolder, "The content folder")->check(CLI::ExistingDirectory);
    program.require_subcommand(1);

    const EditCommand* chosen = nullptr;
    for (const EditCommand& command : EditCommand::All())
    {
        CLI::App* parser = program.add_subcommand(command.Name, command.Help)->callback([&] { chosen = &command; });
        for (const EditArgument& argument : command.Arguments)
        {
            if (argument.Flag)
                parser->add_flag(argument.Name, *argument.Flag, argument.Help);
            else
                parser->add_option(argument.Name, *argument.Value, argument.Help)->required(argument.IsRequired);
        }
    }

    try
    {
        program.parse(i_Count, i_Arguments);
    }
    catch (const CLI::ParseError& error)
    {
        return program.exit(error) == 0 ? 0 : 2;
    }

    const World world(options);
    return chosen->Run() && Log::ErrorCount() == 0 ? 0 : 1;
}
