/*
 * Declares a leaderboard row that its owner shows or hides as a whole and fills from a record.
 */
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

namespace Ravix::Game::Datas
{
struct CharacterFightData;
}

namespace Ravix::Game::UIs
{
/// One fighter's row.
class LeaderboardItem : public Component
{
public:
    static void Describe(Fields<LeaderboardItem>& i_Fields);

    void Show() { GetSceneObject()->SetActive(true); }
    void Hide() { GetSceneObject()->SetActive(false); }
    /// Null changes nothing.
    void Initialize(const Datas::CharacterFightData* i_FightData);

private:
    Handle<Image> m_Icon;
    Handle<Text> m_Rank;
    Handle<Text> m_CharacterName;
    Handle<Text> m_KnockOutCount;
    // Each of these gets the same amount.
    std::vector<Handle<Text>> m_Money;
    // Active only in the player's row.
    std::vector<Handle<SceneObject>> m_PlayerObjects;
    // Active only in the rows of the other fighters.
    std::vector<Handle<SceneObject>> m_AIObjects;
};
}
