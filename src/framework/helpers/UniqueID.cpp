/*
 * Makes random GUID texts and keeps them in an `IdString`. Construction without a text draws one
 * at once, and content may then replace it.
 */
#include "framework/helpers/UniqueID.h"

#include "engine/core/WorldLocal.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "engine/scene/World.h"

#include <optional>

namespace Ravix::Game::Helpers
{
namespace
{
/// Not the game's generator: loading or copying content must not change what happens in a fight.
RandomStream& IdStream()
{
    static WorldLocal<std::optional<RandomStream>> s_Stream;
    // Created on first use in each world; the inverted seed differs from the world's own, and
    // without a world the seed is a fixed 0.
    if (!*s_Stream)
        s_Stream->emplace(World::Exists() ? ~World::Options().Seed : 0);
    return **s_Stream;
}
}

UniqueID::UniqueID(std::string i_DefaultID) : m_SerializedID(std::move(i_DefaultID))
{
    if (m_SerializedID.String().empty())
        generateID();
}

void UniqueID::Describe(Fields<UniqueID>& i_Fields)
{
    i_Fields.Add("m_SerializedID", &UniqueID::m_SerializedID).Action("generateID", &UniqueID::generateID);
}

void UniqueID::FromShorthand(const DataReader& i_Data)
{
    Codec<IdString>::Load(m_SerializedID, i_Data);
}

void UniqueID::generateID()
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& character : text)
    {
        // Upper bounds are excluded: x becomes 0 to f, y becomes 8 to b, and the 4 and the dashes
        // stay, as in a version 4 UUID.
        if (character == 'x')
            character = Digits[IdStream().Range(0, 16)];
        else if (character == 'y')
            character = Digits[IdStream().Range(8, 12)];
    }
    m_SerializedID.SetString(std::move(text));
}
}
