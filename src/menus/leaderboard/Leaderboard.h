#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::UIs
{
class LeaderboardItem;

/// Lists the last fight's fighters by their places. A player placed below the rows takes the last of them.
class Leaderboard : public Component
{
public:
    static void Describe(Fields<Leaderboard>& i_Fields);

    void OnEnabled() override;
    void SetRefs() override;

private:
    std::vector<Handle<LeaderboardItem>> m_Items;
};

/// Base of additions to the leaderboard, of which there are none so far.
class LeaderboardModule : public Component
{
protected:
    LeaderboardModule() = default;
};
}
