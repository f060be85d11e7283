// How each section of the settings applies the rows of its sheet.

#include "engine/core/text/Unicode.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/SkinVariableEditor.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "loadout/managers/FightCardShopManager.h"
#include "loadout/sheets/SheetImportUtils.h"

namespace Ravix::Game
{
namespace
{
using Sheets = Utils::SheetImportUtils;

/// None, with an error logged, when the sheet can't be had.
template <class Row>
std::vector<Row> RowsOf(const std::string& i_SheetID, std::optional<Sheets::Wrapper<Row>> (*i_Import)(std::string_view))
{
    // A failed import gives an empty list, so the callers loop over nothing and keep their present
    // settings.
    if (!i_SheetID.empty())
        return i_Import(i_SheetID).value_or(Sheets::Wrapper<Row>()).Items;
    Log::Error("No Sheet ID");
    return {};
}

/// By its name or by its number.
template <class E>
std::optional<E> ParseMember(std::string_view i_Text)
{
    // A number is first turned into its member's name, so "2" and the name of the member with
    // value 2 give the same result. Other text is trimmed and parsed as a name.
    const std::optional<int> number = Sheets::ParseInt(i_Text);
    return ParseEnum<E>(number ? std::string(EnumName(static_cast<E>(*number))) : Unicode::Trim(i_Text));
}

void ApplyToCombo(const Sheets::WeaponImportData& i_Row, const Combats::Weapon::StrikeWeapon* i_Weapon)
{
    const Combats::Combo::ComboTree* tree = i_Weapon ? i_Weapon->GetComboTree() : nullptr;
    // Without a weapon or a tree this is 0, so the loop below never touches the null tree.
    const int steps = tree ? tree->ComboLength() : 0;
    // The smallest of the three wins: a count of 5 with 4 values and 3 strikes sets 3 strikes and
    // logs the warning.
    const int count = std::min({i_Row.ComboCount, static_cast<int>(i_Row.ComboValues.size()), steps});
    if (count < i_Row.ComboCount)
        Log::Warning("{}: the combo count is {}, but there are {} values and {} strikes", i_Row.Name, i_Row.ComboCount,
                     i_Row.ComboValues.size(), steps);
    // Both reductions are the same for the whole combo; only the last argument changes with the
    // step.
    for (int i = 0; i < count; ++i)
        if (Combats::Strike::Strike* strike = tree->Combos()[i].GetStrike())
            strike->SetValue(i_Row.PowerReductionOnBlock, i_Row.EnergyReductionOnWeaponUsage, i_Row.ComboValues[i]);
}
}

void Weapons::WeaponVariableEditor::ImportData()
{
    for (const Sheets::WeaponImportData& row : RowsOf(m_SheetID, Sheets::ImportWeaponSheet))
    {
        WeaponConfig* config = GetConfig(row.Name);
        if (!config)
            continue;
        config->Stats.Damage = row.TotalDamage;
        config->Stats.Health = row.Health;
        config->Stats.Stamina = row.StaminaBonus;
        // A row without a cooldown keeps the present recovery. This must come before the next
        // line, which reads the recovery time back into the stats.
        config->SetRecovery(row.CoolDown.value_or(config->Recovery()));
        config->Stats.CoolDown = config->RecoveryTime();
        ApplyToCombo(row, config->Weapon.Get());
    }
}

// Only stamina and health come from a skin's row; its other stats stay as they are.
void Skins::SkinVariableEditor::ImportData()
{
    for (const Sheets::SkinImportData& row : RowsOf(m_SheetID, Sheets::ImportSkinSheet))
        if (SkinConfig* config = GetConfig(row.Name))
        {
            config->Stats.Stamina = row.Stamina;
            config->Stats.Health = row.Health;
        }
}

// A row feeds both the card's strike and its shop entry, and a missing one does not keep the other
// from being updated.
void FightCards::FightCardVariableEditor::ImportData()
{
    for (const Sheets::FightCardImportData& row : RowsOf(m_SheetID, Sheets::ImportFightCardSheet))
    {
        if (const FightCardConfig* config = GetConfig(row.Name); config && config->StrikeData())
            if (Combats::Strike::Strike* strike = config->StrikeData()->GetStrike())
                strike->SetValue(0.0f, row.Energy, row.Damage);

        auto* card = Shops::FightCards::FightCardShopManager::Instance()->GetCard(row.Name);
        if (!card)
            continue;
        const auto rarity = ParseMember<Enums::eItemRarity>(row.Rarity);
        const auto method = ParseMember<Enums::eUnlockMethod>(row.UnlockMethod);
        // Ends the whole import, not just this row: earlier rows stay applied, and so does this
        // row's strike. When both texts are bad, the rarity is reported.
        if (!rarity || !method)
            return Log::Error("The import stopped at {}: \"{}\" is no {}", row.Name,
                              rarity ? row.UnlockMethod : row.Rarity, rarity ? "unlock method" : "rarity");
        card->Set(*rarity, *method, row.MethodValue);
    }
}
}
