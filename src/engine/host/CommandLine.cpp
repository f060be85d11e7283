/*
 * Declares options on a CLI11 parser and lets it write the values into the caller's variables. The
 * Add methods only register names, targets and checks, and return the object so that calls can be
 * chained. Nothing is written until Parse runs, which also turns the parser's exceptions into an
 * exit status.
 */
#include "engine/host/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace
{
constexpr int BadUsage = 2;
constexpr int SmallestSide = 16;
constexpr int LargestSide = 4096;

std::optional<int> ParseSide(std::string_view i_Text)
{
    int side = 0;
    const char* end = i_Text.data() + i_Text.size();
    // Requiring the end refuses "540px". Empty text and a number too large for an int do reach the
    // end, but leave the side at 0, which the range then refuses.
    const bool isWhole = std::from_chars(i_Text.data(), end, side).ptr == end;
    return isWhole && side >= SmallestSide && side <= LargestSide ? std::optional(side) : std::nullopt;
}

std::optional<Vector2Int> ParseSize(std::string_view i_Text)
{
    // Splits at the first small x: "540x960" gives 540 and 960, while "540x960x2" fails because
    // "960x2" is not a whole number.
    const size_t cross = i_Text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = ParseSide(i_Text.substr(0, cross));
    const std::optional<int> height = ParseSide(i_Text.substr(cross + 1));
    return width && height ? std::optional(Vector2Int(*width, *height)) : std::nullopt;
}
}

CommandLine::CommandLine(const std::string& i_Program, const std::string& i_Purpose)
    : m_Parser(std::make_unique<CLI::App>(i_Purpose, i_Program))
{
}

CommandLine::~CommandLine() = default;

CommandLine& CommandLine::AddGameOptions(HostOptions& o_Options)
{
    m_Parser->add_option("--data-dir", o_Options.World.DataFolder, "Where progress is kept")->type_name("DIR");
    // Declares --size, so AddSize must not be called again on the same object: CLI11 throws when a
    // name is added twice.
    AddSize(o_Options);
    m_Parser->add_option("--locale", o_Options.Locale, "Language and country, such as pt-BR")->type_name("CODE");
    m_Parser->add_option("--seed", o_Options.World.Seed, "Starts the random numbers")->type_name("N");
    m_Parser->add_flag("--offline", o_Options.IsOffline, "Play as if there were no network");
    return *this;
}

CommandLine& CommandLine::AddSize(HostOptions& o_Options)
{
    // Runs after the check has accepted the text, so the size it stores has a value.
    const auto take = [&o_Options](const std::string& i_Text) { o_Options.Size = ParseSize(i_Text); };
    const auto check = [](const std::string& i_Text) {
        // CLI11 takes an empty string from a check as acceptance and any other as the fault to
        // print.
        return ParseSize(i_Text)
                   ? ""
                   : fmt::format("give two numbers from {} to {}, as in 540x960", SmallestSide, LargestSide);
    };
    m_Parser->add_option_function<std::string>("--size", take, "The screen's size in pixels")
        ->type_name("WxH")
        ->check(check);
    return *this;
}

CommandLine& CommandLine::AddContent(HostOptions& o_Options)
{
    // Checked while parsing, so a folder that does not exist ends as bad usage.
    m_Parser->add_option("--content", o_Options.World.ContentFolder, "The content folder")
        ->check(CLI::ExistingDirectory);
    return *this;
}

CommandLine& CommandLine::AddDpi(HostOptions& o_Options)
{
    // Read as a whole number and stored as a float. Without the option the target is not touched
    // and stays empty.
    const auto take = [&o_Options](int i_Dpi) { o_Options.Dpi = static_cast<float>(i_Dpi); };
    m_Parser->add_option_function<int>("--dpi", take, "The screen's pixels to the inch")
        ->check(CLI::Range(0, HostOptions::MostDpi));
    return *this;
}

CommandLine& CommandLine::Add(const std::string& i_Name, std::string& o_Value, const std::string& i_Help)
{
    // An option that is not given leaves the variable as it was, so the caller's initial value is
    // the default.
    m_Parser->add_option(i_Name, o_Value, i_Help)->required(!i_Name.starts_with('-'));
    return *this;
}

CommandLine& CommandLine::Add(const std::string& i_Name, int& o_Value, int i_Least, int i_Most,
                              const std::string& i_Help)
{
    // Both limits are themselves allowed.
    m_Parser->add_option(i_Name, o_Value, i_Help)
        ->required(!i_Name.starts_with('-'))
        ->check(CLI::Range(i_Least, i_Most));
    return *this;
}

CommandLine& CommandLine::AddFlag(const std::string& i_Name, bool& o_Value, const std::string& i_Help)
{
    m_Parser->add_flag(i_Name, o_Value, i_Help);
    return *this;
}

std::optional<int> CommandLine::Parse(int i_Count, const char* const* i_Arguments)
{
    try
    {
        m_Parser->parse(i_Count, i_Arguments);
        return std::nullopt;
    }
    catch (const CLI::ParseError& error)
    {
        // CLI11 throws for --help as well, and exit prints the help and returns 0 for it. The
        // parser's various error codes all become the one status for bad usage.
        return m_Parser->exit(error) == 0 ? 0 : BadUsage;
    }
}
