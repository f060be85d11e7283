#pragma once

#include <optional>
#include <span>
#include <string_view>

class Json;
class Playtest;

/// Reads a script's line from left to right.
class StepArguments
{
public:
    explicit StepArguments(std::string_view i_Line) : m_Rest(i_Line) {}

    /// Up to the next space, or what stands in double quotes. Empty at the end of the line.
    std::string_view Word();
    /// The next word, if it is a finite number.
    std::optional<float> Number();
    /// All that is left, spaces and all, without any double quotes around it.
    std::string_view Rest();
    bool AtEnd() const { return m_Rest.empty(); }

private:
    std::string_view m_Rest;
};

struct PlayStep
{
    std::string_view Name;
    std::string_view Usage; ///< Of its arguments.
    /// False, unless it has already failed the playtest for a better reason, means that the arguments are wrong.
    bool (*Run)(Playtest& io_Playtest, StepArguments& io_Arguments);
};

using DumpFields = void (*)(Json& o_Dump);

/// What scripts can do and see. The game adds its own with `AT_PROGRAM_START(PlaySteps::Add({"fight", ...}))`.
namespace PlaySteps
{
bool Add(const PlayStep& i_Step);
const PlayStep* Find(std::string_view i_Name);
/// Sorted by name.
std::span<const PlayStep> All();

bool AddDumpFields(DumpFields i_Fields);
std::span<const DumpFields> AllDumpFields();
}
