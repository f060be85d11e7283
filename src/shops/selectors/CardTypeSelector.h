/*
 * Keeps a list of groups, each with a card type and its objects, and switches them together
 * through UpdateSelection.
 */
#pragma once

#include "framework/utils/ProjectUtils.h"
#include "shops/selectors/TSelectorGroup.h"

namespace Ravix::Game::Helpers
{
/// Shows the decoration of one card type, and hides the others'.
class CardTypeSelector : public Component
{
public:
    // Adds only the content names and the type's colour; the base holds the key and does the
    // switching.
    class CardTypeData : public TSelectorGroup<Enums::eCardType>
    {
    public:
        static void Describe(Fields<CardTypeData>& i_Fields);

        Enums::eCardType Type() const { return m_Key; }
        Color getTypeColor() const { return Utils::ProjectUtils::GetCardTypeColor(m_Key); }
    };

    static void Describe(Fields<CardTypeSelector>& i_Fields);

    // A type that no group has hides the objects of them all.
    void UpdateSelection(Enums::eCardType i_Type);

private:
    // Two groups may have the same type, and then both show.
    std::vector<CardTypeData> m_Types;
};
}
