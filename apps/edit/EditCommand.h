#pragma once

#include <functional>
#include <string>
#include <vector>

class Host;

/// One argument of a command: positional ("FILE"), an option ("--size") or, with `Flag`, a switch.
struct EditArgument
{
    std::string Name;
    std::string Help;
    std::string* Value = nullptr;
    bool IsRequired = false;
    bool* Flag = nullptr;
    std::vector<std::string> Choices; ///< Empty for any value.
};

/// A command of `ravix-edit`. It runs in an editing world, and fails by returning false or by logging an error.
struct EditCommand
{
    /// `AT_PROGRAM_START(EditCommand::Add({...}))`.
    static bool Add(EditCommand i_Command)
    {
        All().push_back(std::move(i_Command));
        return true;
    }

    static std::vector<EditCommand>& All()
    {
        static std::vector<EditCommand> commands;
        return commands;
    }

    /// While a command runs.
    static inline Host* RunningHost = nullptr;

    std::string Name;
    std::string Help;
    std::vector<EditArgument> Arguments;
    std::function<bool()> Run;
    const bool* RunsTheGame = nullptr; ///< A flag among its arguments that asks for a world that is not an editing one.
};
