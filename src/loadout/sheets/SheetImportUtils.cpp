/*
 * Fetches a spreadsheet as comma-separated text and turns its lines into weapon, skin or
 * fight-card rows. Each public import hands its own parser to one shared template, which builds
 * the address, downloads the text and wraps the parsed rows. The parsers share one line splitter,
 * so the header and blank lines are dropped alike for all three sheets. The base address is the
 * only state kept between calls, and it has to be set before the first import.
 */
#include "loadout/sheets/SheetImportUtils.h"

#include "engine/core/Log.h"
#include "engine/core/WorldLocal.h"
#include "engine/core/data/OptionalCodec.h"
#include "engine/core/text/TextPieces.h"
#include "engine/core/text/Unicode.h"
#include "engine/services/Http.h"

#include <charconv>

namespace Ravix::Game::Utils
{
namespace
{
// The five combo cells start at index 8, and 8 + 5 = 13 is the shortest row that holds them all.
// The subspan in parseWeaponCSV relies on this minimum.
constexpr size_t WeaponCells = 13;
constexpr size_t SkinCells = 4;
constexpr size_t CardCells = 7;
constexpr size_t FirstComboCell = 8;
constexpr size_t ComboCells = 5;

WorldLocal<std::string> s_BaseUrl;

struct Line
{
    // Counted from 1 with the header and the blank lines included, so that a warning points at the
    // right line of the text. The line just under the header is 2.
    size_t Number;
    std::string Text;
    // Split from the trimmed line but not trimmed one by one: "Axe , Rare" gives "Axe " and "
    // Rare". Text columns keep those spaces, while ParseInt trims its own input.
    std::vector<std::string> Cells;
};

/// Without the header and the blank ones.
std::vector<Line> LinesOf(std::string_view i_Csv)
{
    const std::vector<std::string> texts = TextPieces::Split(i_Csv, "\n");
    std::vector<Line> lines;
    // Starting at 1 passes over the header, so empty text or a lone header gives no lines.
    for (size_t i = 1; i < texts.size(); ++i)
        if (const std::string text = Unicode::Trim(texts[i]); !text.empty())
            lines.push_back({i + 1, text, TextPieces::Split(text, ",")});
    return lines;
}

// Row is deduced from the parser that is passed in. A sheet with a header and no rows is a success
// with empty Items; nullopt means no base address, a failed download or an empty body.
template <class Row>
std::optional<SheetImportUtils::Wrapper<Row>> Import(std::string_view i_SheetID,
                                                     std::vector<Row> (*i_Parse)(std::string_view))
{
    if (s_BaseUrl->empty())
    {
        Log::Error("No address of the spreadsheet service was given (--base-url)");
        return std::nullopt;
    }
    // Base "base" and id "abc" give "base/abc/export?format=csv&id=abc&gid=0", and a base that
    // ends in a slash gets no second one. The id is escaped because it goes into both the path and
    // the query.
    const std::optional<std::string> text =
        SheetImportUtils::downloadCSV(fmt::format("{0}{1}{2}/export?format=csv&id={2}&gid=0", *s_BaseUrl,
                                                  s_BaseUrl->ends_with('/') ? "" : "/", Http::Escape(i_SheetID)));
    if (text && !text->empty())
        return SheetImportUtils::Wrapper<Row>{i_Parse(*text)};
    // A failed download ends here too, after downloadCSV has logged its own error, so that case
    // leaves two messages.
    Log::Error("CSV content is empty.");
    return std::nullopt;
}
}

// The strings are independent of the C++ identifiers: renaming a member leaves its described name
// as it was.
void SheetImportUtils::WeaponImportData::Describe(Fields<WeaponImportData>& i_Fields)
{
    i_Fields.Add("Name", &WeaponImportData::Name)
        .Add("Rarity", &WeaponImportData::Rarity)
        .Add("StaminaBonus", &WeaponImportData::StaminaBonus)
        .Add("Health", &WeaponImportData::Health)
        .Add("PowerReductionOnBlock", &WeaponImportData::PowerReductionOnBlock)
        .Add("EnergyReductionOnWeaponUsage", &WeaponImportData::EnergyReductionOnWeaponUsage)
        .Add("ComboCount", &WeaponImportData::ComboCount)
        .Add("ComboValues", &WeaponImportData::ComboValues)
        .Add("TotalDamage", &WeaponImportData::TotalDamage)
        .Add("CoolDown", &WeaponImportData::CoolDown);
}

void SheetImportUtils::SkinImportData::Describe(Fields<SkinImportData>& i_Fields)
{
    i_Fields.Add("Name", &SkinImportData::Name)
        .Add("Rarity", &SkinImportData::Rarity)
        .Add("Stamina", &SkinImportData::Stamina)
        .Add("Health", &SkinImportData::Health);
}

void SheetImportUtils::FightCardImportData::Describe(Fields<FightCardImportData>& i_Fields)
{
    i_Fields.Add("Name", &FightCardImportData::Name)
        .Add("Rarity", &FightCardImportData::Rarity)
        .Add("Damage", &FightCardImportData::Damage)
        .Add("Energy", &FightCardImportData::Energy)
        .Add("UnlockMethod", &FightCardImportData::UnlockMethod)
        .Add("MethodValue", &FightCardImportData::MethodValue);
}

void SheetImportUtils::SetBaseUrl(std::string i_Url)
{
    *s_BaseUrl = std::move(i_Url);
}

std::optional<SheetImportUtils::WeaponImportWrapper> SheetImportUtils::ImportWeaponSheet(std::string_view i_SheetID)
{
    return Import(i_SheetID, parseWeaponCSV);
}

std::optional<SheetImportUtils::SkinImportWrapper> SheetImportUtils::ImportSkinSheet(std::string_view i_SheetID)
{
    std::optional<SkinImportWrapper> sheet = Import(i_SheetID, parseSkinCSV);
    if (sheet)
        Log::Info("Imported {} characters", sheet->Items.size());
    return sheet;
}

std::optional<SheetImportUtils::FightCardImportWrapper> SheetImportUtils::ImportFightCardSheet(
    std::string_view i_SheetID)
{
    return Import(i_SheetID, parseFightCardCSV);
}

// The caller waits until the request has ended. An empty body counts as a success here, and it is
// Import that turns it away.
std::optional<std::string> SheetImportUtils::downloadCSV(const std::string& i_URL)
{
    std::string failure;
    std::optional<std::string> text = Http::Get(i_URL, failure);
    if (!text)
        Log::Error("Download error: {}", failure);
    return text;
}

std::vector<SheetImportUtils::WeaponImportData> SheetImportUtils::parseWeaponCSV(std::string_view i_Csv)
{
    std::vector<WeaponImportData> rows;
    for (const auto& [number, text, cells] : LinesOf(i_Csv))
    {
        if (cells.size() < WeaponCells)
        {
            Log::Warning("Skipping line {} — not enough columns: {}", number, text);
            continue;
        }
        // Designated initialisers must follow the order of the members, not of the columns: health
        // is in cell 2 and stamina in cell 3. ComboValues starts empty and is filled below.
        WeaponImportData row{.Name = cells[0],
                             .Rarity = cells[1],
                             .StaminaBonus = ParseIntSafe(cells, 3),
                             .Health = ParseIntSafe(cells, 2),
                             .PowerReductionOnBlock = ParseIntSafe(cells, 4),
                             .EnergyReductionOnWeaponUsage = ParseIntSafe(cells, 5),
                             .ComboCount = ParseIntSafe(cells, 7),
                             .TotalDamage = ParseIntSafe(cells, 13),
                             .CoolDown = ParseInt(cells[6])};
        // The row is kept all the same. "2" becomes 2.0, while "1.5" leaves the cool-down unset,
        // since ParseInt accepts no decimal point.
        if (!row.CoolDown)
            Log::Warning("Line {}: the cool-down \"{}\" is not an integer, and is left as it was", number, cells[6]);
        // Cells without an integer are passed over, not stored as 0: "10,,12,," gives {10, 12}.
        // Later values then move up, and their number may differ from ComboCount.
        for (const std::string& cell : std::span(cells).subspan(FirstComboCell, ComboCells))
            if (const std::optional<int> value = ParseInt(cell))
                row.ComboValues.push_back(*value);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Rows that are too short are dropped without a warning, unlike in parseWeaponCSV.
std::vector<SheetImportUtils::SkinImportData> SheetImportUtils::parseSkinCSV(std::string_view i_Csv)
{
    std::vector<SkinImportData> rows;
    for (const auto& [number, text, cells] : LinesOf(i_Csv))
        if (cells.size() >= SkinCells)
            rows.push_back({.Name = cells[0],
                            .Rarity = cells[1],
                            .Stamina = ParseIntSafe(cells, 3),
                            .Health = ParseIntSafe(cells, 2)});
    return rows;
}

std::vector<SheetImportUtils::FightCardImportData> SheetImportUtils::parseFightCardCSV(std::string_view i_Csv)
{
    std::vector<FightCardImportData> rows;
    for (const auto& [number, text, cells] : LinesOf(i_Csv))
        if (cells.size() >= CardCells)
            rows.push_back({.Name = cells[0],
                            .Rarity = cells[1],
                            .Damage = ParseIntSafe(cells, 2),
                            .Energy = ParseIntSafe(cells, 3),
                            .UnlockMethod = cells[4],
                            .MethodValue = ParseIntSafe(cells, 5)});
    return rows;
}

std::optional<int> SheetImportUtils::ParseInt(std::string_view i_Text)
{
    std::string text = Unicode::Trim(i_Text);
    // std::from_chars takes a leading minus but no plus, so one plus is removed. "+-5" keeps its
    // plus and is refused, where removing it would have read -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.erase(0, 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" is refused. Empty text and a number too large for
    // an int come back as errors, and give nullopt as well.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The result can't tell a real 0 from an unreadable cell; use ParseInt where that matters.
int SheetImportUtils::ParseIntSafe(std::span<const std::string> i_Cells, size_t i_Index)
{
    return i_Index < i_Cells.size() ? ParseInt(i_Cells[i_Index]).value_or(0) : 0;
}
}
