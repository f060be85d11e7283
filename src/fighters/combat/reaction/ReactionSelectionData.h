#pragma once

#include "fighters/combat/reaction/IReaction.h"

class DataReader;

namespace Ravix::Game::Combats::Reaction
{
/// Names an item of the reaction catalogue, or holds one of its own. In content it may be just the name.
class ReactionSelectionData
{
public:
    static void Describe(Fields<ReactionSelectionData>& i_Fields);
    void FromShorthand(const DataReader& i_Data);

    /// Null for a name that the catalogue lacks.
    IReaction::Item GetReaction() const;
    std::string ReactionName() const { return m_Manual ? Clip() : m_ReactionName; }
    /// The name of a random clip of its own item; empty if there is none.
    std::string Clip() const;

private:
    bool m_Manual = false;
    std::string m_ReactionName;
    std::shared_ptr<ReactionItem> m_ReactionItem;
};
}
