/*
 * Keeps an identifier's text in step with the hash that comparisons use.
 */
#include "framework/helpers/IdString.h"

#include "engine/animation/NameHash.h"
#include "engine/core/data/Fields.h"
#include "framework/utils/AssemblyUtils.h"
#include "framework/utils/TextUtils.h"

namespace Ravix::Game::Helpers
{
const IdString IdString::EMPTY;

void IdString::Describe(Fields<IdString>& i_Fields)
{
    i_Fields.Add("m_String", &IdString::m_String);
}

void IdString::FromShorthand(const DataReader& i_Data)
{
    ReadValue(i_Data, m_String);
}

void IdString::OnBeforeSave()
{
    if (!Ravix::Utils::AssemblyUtils::IsReloading() && !m_String.empty())
        SetString(Utils::TextUtils::ProcessID(m_String, false));
}

// Loading writes the text without `SetString`, so the hash is renewed here.
void IdString::OnAfterLoad()
{
    m_Hash = NameHash(m_String);
}

void IdString::SetString(std::string i_Text)
{
    m_String = std::move(i_Text);
    m_Hash = NameHash(m_String);
}

// The text constructor leaves 0 here, so the first call computes the hash; a text that hashes to 0
// is recomputed each time.
int IdString::Hash() const
{
    if (m_Hash == 0)
        m_Hash = NameHash(m_String);
    return m_Hash;
}
}
