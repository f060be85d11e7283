/*
 * Reads and writes a hashed name as its text alone; assigning the text computes the hash anew.
 */
#include "engine/animation/controller/HashedName.h"

#include "engine/core/data/Codec.h"

void ReadValue(const DataReader& i_Data, HashedName& o_Value)
{
    std::string text = o_Value.Text();
    ReadValue(i_Data, text);
    o_Value = std::move(text);
}

Json WriteValue(const HashedName& i_Value)
{
    return i_Value.Text();
}
