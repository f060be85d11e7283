#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ravix::Game::Datas
{
/// The settings of the names that fighters go by.
class LeaderboardDataEditor
{
public:
    static void Describe(Fields<LeaderboardDataEditor>& i_Fields);

    /// What the player is called before a name has been typed.
    static constexpr std::string_view DefaultName = "PLAYER 1";

    /// Of the player's name, in characters.
    int MaxNameLength() const { return m_MaxNameLength; }
    /// A typed name as it is kept: its ASCII letters and digits, up to the most.
    std::string CleanName(std::string_view i_Typed) const;
    /// A stored name as it is shown, whatever the save holds: as if typed, and the default where that leaves nothing.
    std::string ShownName(std::string_view i_Stored) const;
    /// One name, drawn anew each time, of those that aren't taken yet if there are such; empty when there are none.
    std::string GetRandomNames(const std::vector<std::string>& i_Taken = {}) const;

private:
    int m_MaxNameLength = 8;
    std::vector<std::string> m_RandomNames;
};
}
