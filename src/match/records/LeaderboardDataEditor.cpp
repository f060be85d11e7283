#include "match/records/LeaderboardDataEditor.h"

#include "engine/core/data/Fields.h"
#include "framework/collections/RavixLinqExtensions.h"

namespace Ravix::Game::Datas
{
void LeaderboardDataEditor::Describe(Fields<LeaderboardDataEditor>& i_Fields)
{
    i_Fields.Add("m_MaxNameLength", &LeaderboardDataEditor::m_MaxNameLength)
        .Add("m_RandomNames", &LeaderboardDataEditor::m_RandomNames);
}

std::string LeaderboardDataEditor::GetRandomNames() const
{
    return RavixSDK::RavixLinqExtensions::RandomOrDefault(m_RandomNames);
}
}
