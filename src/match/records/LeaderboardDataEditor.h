#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Ravix::Game::Datas
{
/// The settings of the names that fighters go by.
class LeaderboardDataEditor
{
public:
    static void Describe(Fields<LeaderboardDataEditor>& i_Fields);

    /// Of the player's name, in characters.
    int MaxNameLength() const { return m_MaxNameLength; }
    /// One name, drawn anew each time; empty when there are none.
    std::string GetRandomNames() const;

private:
    int m_MaxNameLength = 8;
    std::vector<std::string> m_RandomNames;
};
}
