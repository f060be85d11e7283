/*
 * Writes one fighter's record into the row's icon and texts, and switches the objects that set the
 * player's row apart from the others. The record is read only during Initialize and no pointer to
 * it is kept.
 */
#include "menus/leaderboard/LeaderboardItem.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "loadout/configs/SkinConfig.h"
#include "match/records/CharacterFightData.h"

namespace Ravix::Game::UIs
{
REGISTER_TYPE(LeaderboardItem);

void LeaderboardItem::Describe(Fields<LeaderboardItem>& i_Fields)
{
    i_Fields.Add("m_Icon", &LeaderboardItem::m_Icon)
        .Add("m_Rank", &LeaderboardItem::m_Rank)
        .Add("m_CharacterName", &LeaderboardItem::m_CharacterName)
        .Add("m_KnockOutCount", &LeaderboardItem::m_KnockOutCount)
        .Add("m_Money", &LeaderboardItem::m_Money)
        .Add("m_PlayerObjects", &LeaderboardItem::m_PlayerObjects)
        .Add("m_AIObjects", &LeaderboardItem::m_AIObjects);
}

void LeaderboardItem::Initialize(const Datas::CharacterFightData* i_FightData)
{
    if (!i_FightData)
        return;
    // The two lists are switched in opposition, so a reused row drops the look of the fighter it
    // showed before.
    for (SceneObject* object : m_PlayerObjects)
        SetActive(object, i_FightData->IsPlayer());
    for (SceneObject* object : m_AIObjects)
        SetActive(object, !i_FightData->IsPlayer());
    // Without a skin the icon keeps the sprite it had.
    if (const auto* skin = i_FightData->Skin(); skin && m_Icon)
        m_Icon->SetSprite(skin->Visuals.LeaderboardIcon);

    // Takes numbers and strings alike, and passes over a text that isn't wired.
    const auto write = [](Text* o_Text, const auto& i_Value) {
        if (o_Text)
            o_Text->SetText(fmt::to_string(i_Value));
    };
    write(m_Rank, i_FightData->Ranking);
    write(m_CharacterName, i_FightData->CharacterName);
    write(m_KnockOutCount, i_FightData->KnockOutCount);
    for (Text* money : m_Money)
        write(money, i_FightData->Money());
}
}
