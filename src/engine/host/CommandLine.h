#pragma once

#include "engine/host/HostOptions.h"

namespace CLI
{
class App;
}

/// A program's options and its `--help`. Each option is written to a variable that must last until Parse. A name
/// without dashes is an argument that must be given.
class CommandLine
{
public:
    CommandLine(const std::string& i_Program, const std::string& i_Purpose);
    ~CommandLine();

    /// --data-dir, --size, --locale, --seed and --offline.
    CommandLine& AddGameOptions(HostOptions& o_Options);
    CommandLine& AddSize(HostOptions& o_Options);
    CommandLine& AddContent(HostOptions& o_Options);
    CommandLine& AddDpi(HostOptions& o_Options);

    CommandLine& Add(const std::string& i_Name, std::string& o_Value, const std::string& i_Help);
    CommandLine& Add(const std::string& i_Name, int& o_Value, int i_Least, int i_Most, const std::string& i_Help);

    CommandLine& AddFlag(const std::string& i_Name, bool& o_Value, const std::string& i_Help);

    /// Nothing when the program should go on; otherwise its exit status, with the help or the fault printed.
    std::optional<int> Parse(int i_Count, const char* const* i_Arguments);

private:
    std::unique_ptr<CLI::App> m_Parser;
};
