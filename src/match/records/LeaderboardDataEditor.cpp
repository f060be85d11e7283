#include "match/records/LeaderboardDataEditor.h"

#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"

namespace Ravix::Game::Datas
{
namespace
{
bool IsLetterOrDigit(char i_Char)
{
    return (i_Char >= 'a' && i_Char <= 'z') || (i_Char >= 'A' && i_Char <= 'Z') || (i_Char >= '0' && i_Char <= '9');
}
}

void LeaderboardDataEditor::Describe(Fields<LeaderboardDataEditor>& i_Fields)
{
    i_Fields.Add("m_MaxNameLength", &LeaderboardDataEditor::m_MaxNameLength)
        .Add("m_RandomNames", &LeaderboardDataEditor::m_RandomNames);
}

std::string LeaderboardDataEditor::GetRandomNames(const std::vector<std::string>& i_Taken) const
{
    const auto isFree = [&i_Taken](const std::string& i_Name) {
        return std::ranges::find(i_Taken, i_Name) == i_Taken.end();
    };
    const bool isAnyFree = std::ranges::any_of(m_RandomNames, isFree);
    // One roll for every name, taken or not, so that a draw with nothing taken is the draw that it always was.
    std::string choice;
    int count = 0;
    for (const std::string& name : m_RandomNames)
    {
        const float roll = Random::Value();
        if ((!isAnyFree || isFree(name)) && roll <= 1.0f / static_cast<float>(++count))
            choice = name;
    }
    return choice;
}

std::string LeaderboardDataEditor::CleanName(std::string_view i_Typed) const
{
    std::string name;
    for (const char character : i_Typed)
        if (IsLetterOrDigit(character) && std::ssize(name) < m_MaxNameLength)
            name += character;
    return name;
}

std::string LeaderboardDataEditor::ShownName(std::string_view i_Stored) const
{
    // A typed name that cleans to nothing is stored empty, and the next start shows the default in its place.
    std::string shown = i_Stored == DefaultName ? std::string() : CleanName(i_Stored);
    return shown.empty() ? std::string(DefaultName) : shown;
}
}
