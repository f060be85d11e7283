#pragma once

#include "engine/core/Object.h"

#include <string>

class DataReader;

namespace Ravix::Game::Helpers
{
/// An identifier that is compared by the hash of its text. In content it may be just the text.
class IdString
{
public:
    static const IdString EMPTY;

    IdString() = default;
    explicit IdString(std::string i_Text) : m_String(std::move(i_Text)) {}

    static void Describe(Fields<IdString>& i_Fields);
    void FromShorthand(const DataReader& i_Data);
    /// Replaces the characters that an identifier may not have.
    void OnBeforeSave();
    void OnAfterLoad();

    const std::string& String() const { return m_String; }
    void SetString(std::string i_Text);
    const std::string& ToString() const { return m_String; }
    int Hash() const;

    bool operator==(const IdString& i_Other) const { return Hash() == i_Other.Hash(); }

private:
    std::string m_String;
    mutable int m_Hash = 0; ///< 0 until it is computed.
};
}
