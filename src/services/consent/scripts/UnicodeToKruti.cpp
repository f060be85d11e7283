/*
 * Turns Devanagari in Unicode into the characters by which a Kruti font draws it. The text is
 * first rearranged as decoded characters: nuktas are merged into their letters, straight quotes
 * are paired, and the short i and the half r move to where they are drawn. Then the table replaces
 * sequences by glyphs, one entry after another over the whole text. The moved signs are already
 * glyphs, "f" and "Z", which no table entry touches.
 */
#include "services/consent/scripts/UnicodeToKruti.h"

#include "engine/core/text/TextPieces.h"
#include "engine/core/text/Unicode.h"

namespace Vornix::UnicodeToKruti
{
namespace
{
constexpr char32_t Nukta = U'\u093C';
constexpr char32_t ShortI = U'\u093F';
constexpr char32_t Virama = U'\u094D';
constexpr char32_t Ra = U'\u0930';

// clang-format off
/// Applied in this order: punctuation before the glyphs that take its place, and longer sequences before their parts.
constexpr std::pair<std::string_view, std::string_view> Replacements[] = {
    {"‘", "^"}, {"’", "*"}, {"“", "ß"}, {"”", "Þ"}, {"(", "¼"}, {")", "½"}, {"{", "¿"}, {"}", "À"}, {"=", "¾"},
    {"?", "\\"}, {"-", "&"}, {",", "]"}, {".", "-"}, {"/", "@"}, {";", "("}, {":", "%"}, {"।", "A"}, {"॥", "AA"},
    {"॰", "Œ"}, {"ऽ", "·"},

    {"०", "å"}, {"१", "ƒ"}, {"२", "„"}, {"३", "…"}, {"४", "†"}, {"५", "‡"}, {"६", "ˆ"}, {"७", "‰"}, {"८", "Š"},
    {"९", "‹"},

    {"क्ष्", "{"}, {"क्ष", "{k"}, {"त्र्", "«"}, {"त्र", "="}, {"त्त्", "Ù"}, {"त्त", "Ùk"}, {"ज्ञ", "K"}, {"श्र", "J"},
    {"क्र", "Ø"}, {"प्र", "ç"}, {"द्र", "æ"}, {"फ्र", "Ý"}, {"ट्र", "Vª"}, {"ड्र", "Mª"}, {"ढ्र", "<ª"}, {"छ्र", "Nª"},
    {"क्त", "ä"}, {"द्य", "|"}, {"द्व", "}"}, {"द्ध", ")"}, {"द्द", "í"}, {"ट्ट", "ê"}, {"ट्ठ", "ë"}, {"ड्ड", "ì"},
    {"ड्ढ", "ï"}, {"ह्न", "à"}, {"ह्य", "á"}, {"ह्म", "ã"}, {"हृ", "â"}, {"दृ", "–"}, {"कृ", "—"}, {"रु", "#"},
    {"रू", ":"}, {"्र", "z"},

    {"\u0958्", "D+"}, {"\u0959्", "[+"}, {"\u095A्", "X+"}, {"\u095B्", "T+"}, {"\u095E्", "¶+"},
    {"\u0958", "d+"}, {"\u0959", "[+k"}, {"\u095A", "x+"}, {"\u095B", "t+"}, {"\u095C", "M+"}, {"\u095D", "<+"},
    {"\u095E", "Q+"}, {"\u095F", ";+"}, {"\u0929", "u+"}, {"\u0931", "j+"},

    {"क्", "D"}, {"ख्", "["}, {"ग्", "X"}, {"घ्", "?"}, {"च्", "P"}, {"ज्", "T"}, {"झ्", "÷"}, {"ण्", "."}, {"त्", "R"},
    {"थ्", "F"}, {"ध्", "/"}, {"न्", "U"}, {"प्", "I"}, {"फ्", "¶"}, {"ब्", "C"}, {"भ्", "H"}, {"म्", "E"}, {"य्", "¸"},
    {"ल्", "Y"}, {"व्", "O"}, {"श्", "'"}, {"ष्", "\""}, {"स्", "L"}, {"ह्", "º"},

    {"क", "d"}, {"ख", "[k"}, {"ग", "x"}, {"घ", "?k"}, {"ङ", "³"}, {"च", "p"}, {"छ", "N"}, {"ज", "t"}, {"झ", ">"},
    {"ञ", "¥"}, {"ट", "V"}, {"ठ", "B"}, {"ड", "M"}, {"ढ", "<"}, {"ण", ".k"}, {"त", "r"}, {"थ", "Fk"}, {"द", "n"},
    {"ध", "/k"}, {"न", "u"}, {"प", "i"}, {"फ", "Q"}, {"ब", "c"}, {"भ", "Hk"}, {"म", "e"}, {"य", ";"}, {"र", "j"},
    {"ल", "y"}, {"ळ", "G"}, {"व", "o"}, {"श", "'k"}, {"ष", "\"k"}, {"स", "l"}, {"ह", "g"},

    {"अ", "v"}, {"आ", "vk"}, {"इ", "b"}, {"ई", "bZ"}, {"उ", "m"}, {"ऊ", "Å"}, {"ऋ", "_"}, {"ए", ","}, {"ऐ", ",s"},
    {"ऍ", ",W"}, {"ऑ", "v‚"}, {"ओ", "vks"}, {"औ", "vkS"},

    {"ा", "k"}, {"ी", "h"}, {"ु", "q"}, {"ू", "w"}, {"ृ", "`"}, {"े", "s"}, {"ै", "S"}, {"ो", "ks"}, {"ौ", "kS"},
    {"ॉ", "‚"}, {"ॅ", "W"}, {"ं", "a"}, {"ँ", "¡"}, {"ः", "%"}, {"़", "+"}, {"्", "~"},
};
// clang-format on

void ComposeNuktas(std::u32string& io_Text)
{
    // Both lists are in the same order, so an index in one serves the other. Merging has to come
    // before MoveShortIs, which takes each consonant as one character; a separate nukta would end
    // up cut off from its letter by the moved sign.
    constexpr std::u32string_view Plain = U"कखगजडढफयनर";
    constexpr std::u32string_view Dotted = U"\u0958\u0959\u095A\u095B\u095C\u095D\u095E\u095F\u0929\u0931";
    for (size_t i = 0; i + 1 < io_Text.size(); ++i)
        if (const size_t letter = Plain.find(io_Text[i]); io_Text[i + 1] == Nukta && letter != Plain.npos)
            io_Text.replace(i, 2, 1, Dotted[letter]);
}

void PairQuotes(std::u32string& io_Text, char32_t i_Quote, char32_t i_Opening, char32_t i_Closing)
{
    for (char32_t& character : io_Text)
    {
        if (character != i_Quote)
            continue;
        character = i_Opening;
        // The parameters are copies, so swapping them makes the quotes alternate within this call
        // only. An unpaired last quote is left as an opening one.
        std::swap(i_Opening, i_Closing);
    }
}

/// The short i is drawn before the consonant cluster that it follows.
void MoveShortIs(std::u32string& io_Text)
{
    for (size_t sign = 0; (sign = io_Text.find(ShortI, sign)) != std::u32string::npos;)
    {
        size_t cluster = sign > 0 ? sign - 1 : 0;
        // Goes back over each virama and the consonant before it. In "स्थि" the sign is at 3 and
        // the cluster moves from 2 to 0, so the "f" lands before "स". The lower bound keeps the
        // unsigned index from wrapping.
        while (cluster >= 2 && io_Text[cluster - 1] == Virama)
            cluster -= 2;
        io_Text.erase(sign, 1).insert(cluster, 1, U'f');
    }
}

/// A half r is drawn as a hook after the syllable that it opens.
void MoveRephs(std::u32string& io_Text)
{
    // Ends in 0 because find reads it as a null-terminated string.
    constexpr char32_t Reph[] = {Ra, Virama, 0};
    constexpr std::u32string_view VowelSigns = U"ािीुूृेैोौं:ँॅ";
    for (size_t place = 0; (place = io_Text.find(Reph, place)) != std::u32string::npos; ++place)
    {
        // Just past the letter that follows the half r. If the text ends earlier or something
        // other than a letter follows, the pair stays for the table to replace.
        size_t end = place + 3;
        if (end > io_Text.size() || !Unicode::IsLetter(io_Text[end - 1]))
            continue;
        // Steps over further consonants joined by a virama, so the hook comes after the whole
        // cluster and, below, after its vowel signs as well.
        while (end + 1 < io_Text.size() && io_Text[end] == Virama)
            end += 2;
        end = std::min(io_Text.find_first_not_of(VowelSigns, end), io_Text.size());
        // The insertion comes first because it lies behind the pair; erasing first would shift its
        // position by two. "धर्म" becomes "धमZ" here, and "/keZ" after the table.
        io_Text.insert(end, 1, U'Z').erase(place, 2);
    }
}
}

std::string Convert(std::string_view i_Text)
{
    std::u32string characters = Unicode::Decode(i_Text);
    ComposeNuktas(characters);
    PairQuotes(characters, U'\'', U'^', U'*');
    PairQuotes(characters, U'"', U'ß', U'Þ');
    MoveShortIs(characters);
    MoveRephs(characters);

    std::string text = Unicode::Encode(characters);
    // Each entry works on the result of those before it, so the order counts. "." becomes "-" only
    // after the real hyphens have become "&", and "क्ष" is taken before "क्" could split it.
    for (const auto& [sequence, glyphs] : Replacements)
        text = TextPieces::ReplaceAll(std::move(text), sequence, glyphs);
    return text;
}
}
