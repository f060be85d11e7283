/*
 * Fills the rows from the fight manager's records each time the board is enabled, one record to a
 * row in the order given.
 */
#include "menus/leaderboard/Leaderboard.h"

#include "engine/core/data/Fields.h"
#include "match/records/FightManager.h"
#include "menus/leaderboard/LeaderboardItem.h"

namespace Ravix::Game::UIs
{
REGISTER_TYPE(Leaderboard);

void Leaderboard::Describe(Fields<Leaderboard>& i_Fields)
{
    i_Fields.Add("m_Items", &Leaderboard::m_Items);
}

void Leaderboard::SetRefs()
{
    const std::vector<LeaderboardItem*> rows = GetComponentsInChildren<LeaderboardItem>(true);
    m_Items.assign(rows.begin(), rows.end());
}

void Leaderboard::OnEnabled()
{
    std::erase(m_Items, nullptr);
    if (m_Items.empty())
        return;

    auto records = Managers::FightManager::Instance()->GetFightData();
    const auto player = std::ranges::find_if(records, &Datas::CharacterFightData::IsPlayer);
    // With 5 rows and the player at index 7, the player moves to index 4 and the records at 4 to 6
    // shift to 5 to 7, keeping their order.
    if (const auto lastRow = std::ssize(m_Items) - 1; player != records.end() && player - records.begin() > lastRow)
        std::rotate(records.begin() + lastRow, player, player + 1);

    for (size_t i = 0; i < m_Items.size(); ++i)
    {
        // Hidden first, so that rows beyond the last record stay hidden.
        m_Items[i]->Hide();
        if (i < records.size())
        {
            m_Items[i]->Show();
            m_Items[i]->Initialize(&records[i]);
        }
    }
}
}
