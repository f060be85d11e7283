#pragma once

#include "engine/animation/NameHash.h"

#include <string>

class DataReader;
class Json;

/// The name of a state or parameter: a text in content, and its hash in play.
class HashedName
{
public:
    HashedName(std::string i_Text = {}) : m_Text(std::move(i_Text)), m_Hash(NameHash(m_Text)) {}

    const std::string& Text() const { return m_Text; }
    int Hash() const { return m_Hash; }
    bool IsEmpty() const { return m_Text.empty(); }

private:
    std::string m_Text;
    int m_Hash;
};

void ReadValue(const DataReader& i_Data, HashedName& o_Value);
Json WriteValue(const HashedName& i_Value);
