/*
 * Keeps a list of groups, each with a rarity and its objects, and switches them together through
 * UpdateSelection.
 */
#pragma once

#include "framework/utils/ProjectUtils.h"
#include "shops/selectors/TSelectorGroup.h"

namespace Ravix::Game::Helpers
{
/// Shows the decoration of one rarity, and hides the others'.
class RaritySelector : public Component
{
public:
    // Adds only the content names and the rarity's colour; the base holds the key and does the
    // switching.
    class RarityData : public TSelectorGroup<Enums::eItemRarity>
    {
    public:
        static void Describe(Fields<RarityData>& i_Fields);

        Enums::eItemRarity Rarity() const { return m_Key; }
        Color getRarityColor() const { return Utils::ProjectUtils::GetRarityColor(m_Key); }
    };

    static void Describe(Fields<RaritySelector>& i_Fields);

    // A rarity that no group has hides the objects of them all.
    void UpdateSelection(Enums::eItemRarity i_Rarity);

private:
    std::vector<RarityData> m_Rarities;
};
}
