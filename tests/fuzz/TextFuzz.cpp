/*
 * Runs arbitrary text through the rich text parser, the text layout, the script converters of the
 * consent window and the sheet importers, and checks rules that hold for any input instead of
 * exact results. The first three share the seeds of Texts and one world that is made at first use;
 * the sheet target has its own seeds and needs no world.
 */
#include "engine/core/text/Unicode.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"
#include "fuzz/FuzzTarget.h"
#include "loadout/sheets/SheetImportUtils.h"
#include "services/consent/scripts/ArabicFixer.h"
#include "services/consent/scripts/TextRtlConverter.h"
#include "services/consent/scripts/UnicodeToKruti.h"

namespace
{
/// The consent window's texts in every language, and some with tags, marks and ligatures.
std::vector<std::string> Texts()
{
    std::vector<std::string> texts{"<b>Win <color=#FF8800>450</color></b>\n<color=\"Ink\">coins</color> <i>",
                                   "لَا بِسْمِ اللَّهِ (v1.2) 50%\r\nلأ", "कर्मि र्क्षि क़ि", "left-hook_combo ß İ"};
    // A missing file, or one that is not JSON, throws here, so the target can't quietly run
    // without these seeds.
    const Json table = Json::Parse(ShippedFiles("/UserConsentLocalization.json").at(0)).value();
    for (const Json& language : table["localizations"].Items())
        texts.push_back(language["GDPRDescription"].Text());
    return texts;
}

/// Opening the fonts and the palette anew for each input would be most of the work.
void ShareOneWorld()
{
    // Never destroyed, because the statics that a world's end resets may go first.
    [[maybe_unused]] static const World* const volatile world = new World();
}

bool IsWellFormed(const std::string& i_Text)
{
    // The bytes come back the same only if decoding lost or replaced nothing.
    return Unicode::Encode(Unicode::Decode(i_Text)) == i_Text;
}

void RunRichText(std::string_view i_Input)
{
    ShareOneWorld();
    RichText tagged;
    RichText plain;
    tagged.Parse(i_Input, true);
    plain.Parse(i_Input, false);
    Require(tagged.Styles.size() == tagged.Characters.size(), "each character has a style");
    Require(plain.Characters == Unicode::Decode(i_Input), "without tags, the text stays as it is");
    Require(tagged.Characters.size() <= plain.Characters.size(), "tags add no characters");
}

void RunLayout(std::string_view i_Input)
{
    ShareOneWorld();
    TextLayout layout;
    layout.Shape(i_Input, true, *Font::Default(), 0.02f);
    // Asks for the field of each glyph that has a face, so that the font also has to draw what the
    // shaping chose.
    for (const ShapedGlyph& glyph : layout.Glyphs())
        if (glyph.Face)
            glyph.Face->Field(glyph.Index);
    // The text is shaped once and wrapped anew for each width, down to zero, where no glyph with a
    // width fits.
    for (const float width : {0.0f, 3.0f, 20.0f})
    {
        layout.Wrap(width);
        int end = 0;
        for (const TextLine& line : layout.Lines())
        {
            // Lines may leave glyphs out between them but never overlap: 0 to 4 and then 5 to 9
            // passes, 0 to 4 and then 3 to 9 does not.
            Require(end <= line.First && line.First <= line.End && std::isfinite(line.Width), "lines follow in order");
            end = line.End;
        }
        Require(end <= std::ssize(layout.Glyphs()), "lines hold only the text's glyphs");
    }
}

void RunScripts(std::string_view i_Input)
{
    using namespace Vornix;
    ShareOneWorld();
    const bool isWellFormed = IsWellFormed(std::string(i_Input));
    // The cut is by bytes and may fall inside a character: for "ß" alone, half is its second byte.
    const std::string_view half = i_Input.substr(i_Input.size() / 2);
    for (const std::string& result :
         {ArabicFixer::Fix(i_Input), ArabicFixer::Fix(i_Input, false), ArabicFixer::Fix(i_Input, true, false, false),
          ArabicFixer::Fix(i_Input, true, true, true), UnicodeToKruti::Convert(i_Input),
          TextRtlConverter::ReverseEachWord(i_Input), TextRtlConverter::CapitalizedTheFirstLetter(i_Input),
          TextRtlConverter::ToCamelCase(i_Input), TextRtlConverter::RemoveCharacters(i_Input, half)})
        Require(!isWellFormed || IsWellFormed(result), "no character is cut in two");
    // Counts characters, not bytes, and holds for malformed input too.
    Require(Unicode::Length(TextRtlConverter::Reverse(i_Input)) == Unicode::Length(i_Input), "reversing loses nothing");
}

std::vector<std::string> Sheets()
{
    return {"Name,Rarity\r\nBat,Rare,10,5,1,2,30,3,4,+5,-6,,x,15\r\n\r\nBoxer,Epic, 7 ,2147483647\n",
            "Name\nPunch_ST_001,Common,3,10,Coins,300,\n"};
}

void RunSheet(std::string_view i_Input)
{
    using Ravix::Game::Utils::SheetImportUtils;
    const size_t weapons = SheetImportUtils::parseWeaponCSV(i_Input).size();
    const size_t cards = SheetImportUtils::parseFightCardCSV(i_Input).size();
    const size_t skins = SheetImportUtils::parseSkinCSV(i_Input).size();
    // The three importers read the same text, so their counts can be compared.
    Require(weapons <= cards && cards <= skins, "a line that is long enough for one sheet is so for a narrower one");
    // A text with n line breaks has at most n + 1 lines, and the first is the header. The second
    // seed has two breaks and one row; a text without a break must give none.
    Require(std::cmp_less_equal(skins, std::ranges::count(i_Input, '\n')), "the header is no row");
}
}

AT_PROGRAM_START(FuzzTarget::Add({"rich-text", Texts, RunRichText}));
AT_PROGRAM_START(FuzzTarget::Add({"layout", Texts, RunLayout}));
AT_PROGRAM_START(FuzzTarget::Add({"scripts", Texts, RunScripts}));
AT_PROGRAM_START(FuzzTarget::Add({"sheet", Sheets, RunSheet}));
