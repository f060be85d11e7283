/*
 * Passes each load, save and copy to the codec of the type that `AuthoredValue()` refers to.
 */
#pragma once

#include "engine/core/data/Codec.h"

/// A class that only wraps one authored value, which its `AuthoredValue()` returns, is written as that value.
template <class V>
    requires(
        requires(V& i_Wrapper) { i_Wrapper.AuthoredValue(); } && !requires { &V::Describe; })
struct Codec<V>
{
    using Inner = std::remove_reference_t<decltype(std::declval<V&>().AuthoredValue())>;

    static void Load(V& o_Value, const DataReader& i_Data) { Codec<Inner>::Load(o_Value.AuthoredValue(), i_Data); }

    static Json Save(const V& i_Value, const V* i_Default, ReferenceWriter i_References)
    {
        // A null default stays null, as the inner codec must still be able to tell that there is
        // none.
        return Codec<Inner>::Save(inner(i_Value), i_Default ? &inner(*i_Default) : nullptr, i_References);
    }

    static void Copy(V& o_Value, const V& i_Source, const CopyMap& i_Copies)
    {
        Codec<Inner>::Copy(o_Value.AuthoredValue(), inner(i_Source), i_Copies);
    }

private:
    // The class is only required to offer `AuthoredValue()` on a non-const object, hence the cast.
    // It has to return a reference, since the result is passed on by address.
    static const Inner& inner(const V& i_Wrapper) { return const_cast<V&>(i_Wrapper).AuthoredValue(); }
};
