#pragma once

#include "engine/core/data/Fields.h"

#include <optional>
#include <span>

namespace Ravix::Game::Utils
{
/// Downloads the designers' spreadsheets as comma-separated text, and reads their rows. For editing time only.
class SheetImportUtils
{
public:
    struct WeaponImportData
    {
        static void Describe(Fields<WeaponImportData>& i_Fields);

        std::string Name;
        std::string Rarity;
        int StaminaBonus = 0;
        int Health = 0;
        int PowerReductionOnBlock = 0;
        int EnergyReductionOnWeaponUsage = 0;
        int ComboCount = 0;
        std::vector<int> ComboValues;
        int TotalDamage = 0;
        std::optional<float> CoolDown; ///< Unset when its cell holds no integer.
    };

    struct SkinImportData
    {
        static void Describe(Fields<SkinImportData>& i_Fields);

        std::string Name;
        std::string Rarity;
        int Stamina = 0;
        int Health = 0;
    };

    struct FightCardImportData
    {
        static void Describe(Fields<FightCardImportData>& i_Fields);

        std::string Name;
        std::string Rarity;
        int Damage = 0;
        int Energy = 0;
        std::string UnlockMethod;
        int MethodValue = 0;
    };

    template <class Row>
    struct Wrapper
    {
        static void Describe(Fields<Wrapper>& i_Fields) { i_Fields.Add("Items", &Wrapper::Items); }

        std::vector<Row> Items;
    };

    using WeaponImportWrapper = Wrapper<WeaponImportData>;
    using SkinImportWrapper = Wrapper<SkinImportData>;
    using FightCardImportWrapper = Wrapper<FightCardImportData>;

    /// The address under which the spreadsheet service keeps its documents, each by its id.
    static void SetBaseUrl(std::string i_Url);

    // Each gives nothing, with an error logged, when no text arrived.
    static std::optional<WeaponImportWrapper> ImportWeaponSheet(std::string_view i_SheetID);
    static std::optional<SkinImportWrapper> ImportSkinSheet(std::string_view i_SheetID);
    static std::optional<FightCardImportWrapper> ImportFightCardSheet(std::string_view i_SheetID);

    static std::optional<std::string> downloadCSV(const std::string& i_URL);

    // The first line is a header. There is no quoting: every comma ends a cell.
    static std::vector<WeaponImportData> parseWeaponCSV(std::string_view i_Csv);
    static std::vector<SkinImportData> parseSkinCSV(std::string_view i_Csv);
    static std::vector<FightCardImportData> parseFightCardCSV(std::string_view i_Csv);

    /// A sign and digits, perhaps between spaces.
    static std::optional<int> ParseInt(std::string_view i_Text);
    /// 0 for a cell that is missing or holds no integer.
    static int ParseIntSafe(std::span<const std::string> i_Cells, size_t i_Index);
};
}
