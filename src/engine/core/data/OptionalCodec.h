/*
 * Handles presence and absence itself and leaves the value, when there is one, to the codec of its
 * own type.
 */
#pragma once

#include "engine/core/data/Codec.h"

#include <optional>

/// A value that may be left unset, which is written as null.
template <class V>
struct Codec<std::optional<V>>
{
    static void Load(std::optional<V>& o_Value, const DataReader& i_Data)
    {
        // A value that is already set is loaded in place, not replaced; only an unset one starts
        // from a fresh `V`.
        if (i_Data.Value().IsNull())
            o_Value.reset();
        else
            Codec<V>::Load(o_Value ? *o_Value : o_Value.emplace(), i_Data);
    }

    static Json Save(const std::optional<V>& i_Value, const std::optional<V>*, ReferenceWriter i_References)
    {
        return i_Value ? Codec<V>::Save(*i_Value, nullptr, i_References) : Json();
    }

    static void Copy(std::optional<V>& o_Value, const std::optional<V>& i_Source, const CopyMap& i_Copies)
    {
        o_Value.reset();
        if (i_Source)
            Codec<V>::Copy(o_Value.emplace(), *i_Source, i_Copies);
    }
};
