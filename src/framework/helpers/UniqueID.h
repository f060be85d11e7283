#pragma once

#include "framework/helpers/IdString.h"

namespace Ravix::Game::Helpers
{
/// An identifier that is a random GUID unless it is given a text. In content it may be just the text.
class UniqueID
{
public:
    explicit UniqueID(std::string i_DefaultID = {});

    static void Describe(Fields<UniqueID>& i_Fields);
    void FromShorthand(const DataReader& i_Data);

    const IdString& Get() const { return m_SerializedID; }
    void Set(IdString i_ID) { m_SerializedID = std::move(i_ID); }
    const std::string& ToString() const { return m_SerializedID.String(); }
    int Hash() const { return m_SerializedID.Hash(); }

private:
    void generateID();

    IdString m_SerializedID;
};
}
