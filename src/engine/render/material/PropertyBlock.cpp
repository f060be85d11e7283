/*
 * Keeps a map from name to value for each kind of property, and serves them all through two shared
 * templates. As the kinds have separate tables, one name can hold a colour and a float at the same
 * time.
 */
#include "engine/render/material/PropertyBlock.h"

namespace
{
// Gives back a copy, so the default may be a temporary. A name that is absent isn't added by
// reading it.
template <class Table, class Value>
Value Read(const Table& i_Table, std::string_view i_Name, const Value& i_Default)
{
    const auto found = i_Table.find(i_Name);
    return found == i_Table.end() ? i_Default : found->second;
}

// The search takes the view as it is; a std::string is built only when a new name goes in.
template <class Table, class Value>
void Write(Table& o_Table, std::string_view i_Name, const Value& i_Value)
{
    if (const auto found = o_Table.find(i_Name); found != o_Table.end())
        found->second = i_Value;
    else
        o_Table.emplace(i_Name, i_Value);
}
}

Color PropertyBlock::GetColor(std::string_view i_Name, const Color& i_Default) const
{
    return Read(m_Colors, i_Name, i_Default);
}

void PropertyBlock::SetColor(std::string_view i_Name, const Color& i_Value)
{
    Write(m_Colors, i_Name, i_Value);
}

float PropertyBlock::GetFloat(std::string_view i_Name, float i_Default) const
{
    return Read(m_Floats, i_Name, i_Default);
}

void PropertyBlock::SetFloat(std::string_view i_Name, float i_Value)
{
    Write(m_Floats, i_Name, i_Value);
}

Handle<Texture> PropertyBlock::GetTexture(std::string_view i_Name, Handle<Texture> i_Default) const
{
    return Read(m_Textures, i_Name, i_Default);
}

void PropertyBlock::SetTexture(std::string_view i_Name, Handle<Texture> i_Value)
{
    Write(m_Textures, i_Name, i_Value);
}

Vector2 PropertyBlock::GetTextureOffset(std::string_view i_Name, const Vector2& i_Default) const
{
    return Read(m_TextureOffsets, i_Name, i_Default);
}

void PropertyBlock::SetTextureOffset(std::string_view i_Name, const Vector2& i_Value)
{
    Write(m_TextureOffsets, i_Name, i_Value);
}
