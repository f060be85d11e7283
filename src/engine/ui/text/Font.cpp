/*
 * Finds the face that draws a character, trying the font's own file first and then the fallbacks.
 * Faces are opened on first need and kept in a table by file name that the fonts share, so two
 * fonts with the same file use one FontFace.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Files.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"
#include "engine/ui/text/FontFace.h"

REGISTER_TYPE(Font);

namespace
{
constexpr std::string_view DefaultAsset = "fonts/Display.json";
// Searched from front to back, so the order decides which face wins a character that several have.
constexpr std::string_view FallbackFiles[] = {"NotoSans-Bold.ttf",           "NotoSansArabic-Bold.ttf",
                                              "NotoSansHebrew-Bold.ttf",     "NotoSansThai-Bold.ttf",
                                              "NotoSansDevanagari-Bold.ttf", "NotoSansSymbols2-Regular.ttf"};

WorldLocal<std::map<std::string, std::unique_ptr<FontFace>, std::less<>>> s_Faces; ///< Null for a file that failed.
WorldLocal<Handle<Font>> s_Default;

FontFace* FaceOf(std::string_view i_File)
{
    if (const auto known = s_Faces->find(i_File); known != s_Faces->end())
        return known->second.get();

    const std::filesystem::path path = std::filesystem::path(Files::ProgramFolder()) / "fonts" / i_File;
    // The table's size before the insertion serves as the id. Failed files keep their entry as
    // well, so no two faces in it share an id, and a bad file is logged once instead of at each
    // request.
    std::unique_ptr<FontFace> face = FontFace::Open(path, int(s_Faces->size()));
    if (!face)
        Log::Error("{}: the font is missing or damaged", path.string());
    return s_Faces->emplace(i_File, std::move(face)).first->second.get();
}
}

void Font::Describe(Fields<Font>& i_Fields)
{
    i_Fields.Add("File", &Font::m_File)
        .Add("Outline", &Font::m_Outline)
        .Add("Shadow", &Font::m_Shadow)
        .Add("LetterSpacing", &Font::m_LetterSpacing)
        .Add("OutlineColor", &Font::m_OutlineColor);
}

Handle<Font> Font::Default()
{
    if (!*s_Default && Resources::Exists(DefaultAsset))
        *s_Default = Resources::Load<Font>(DefaultAsset);
    // Reached with nothing set when the asset is absent or its load gave nothing.
    if (!*s_Default)
        *s_Default = Resources::Create<Font>();
    return *s_Default;
}

FontFace* Font::FaceFor(char32_t i_Character) const
{
    FontFace* own = FaceOf(m_File);
    // Control characters, such as a line break, stay with the own face even when it has no glyph
    // for them, which avoids a search through the fallbacks.
    if (own && (i_Character < U' ' || own->Has(i_Character)))
        return own;
    for (const std::string_view file : FallbackFiles)
    {
        if (FontFace* face = FaceOf(file); face && face->Has(i_Character))
            return face;
    }
    // No face has the character, so the own one stands in with whatever it draws for a missing
    // glyph.
    return own ? own : FaceOf(FallbackFiles[0]);
}

float Font::CapHeight() const
{
    const FontFace* face = FaceFor(U'H');
    return face ? face->CapHeight() : 0.0f;
}

void Font::OnValidate()
{
    // Called for its effect alone: the face is opened now, and a bad file name is logged early.
    FaceOf(m_File);
}
