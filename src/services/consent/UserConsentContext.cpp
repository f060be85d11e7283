/*
 * Keeps the consent answers in the store, where the presence of a key is itself the answer. The
 * setters go through SaveFlag, and the getters read the store afresh, so no cached copy can fall
 * out of step with it.
 */
#include "services/consent/UserConsentContext.h"

#include "engine/platform/Store.h"
#include "services/consent/ConsentLog.h"

namespace Vornix
{
namespace
{
// Writes 1 or removes the key, never 0. HasKey can therefore stand for "answered", and a withdrawn
// consent looks the same as one never asked for.
void SaveFlag(std::string_view i_Key, bool i_IsSet)
{
    if (i_IsSet)
        Store::SetInt(i_Key, 1);
    else
        Store::DeleteKey(i_Key);
    Store::Save();
}
}

bool UserConsentContext::GdprEverAnswered() const
{
    return Store::HasKey(StoredConsentKey);
}

bool UserConsentContext::GdprConsent() const
{
    return Store::GetInt(StoredConsentKey) > 0;
}

void UserConsentContext::SetGdprConsent(bool i_IsGiven)
{
    SaveFlag(StoredConsentKey, i_IsGiven);
}

bool UserConsentContext::CmpEverShown() const
{
    return Store::HasKey(StoredCmpKey);
}

void UserConsentContext::SetCmpAnswered()
{
    SaveFlag(StoredCmpKey, true);
}

void UserConsentContext::ResetCmpAnswered()
{
    SaveFlag(StoredCmpKey, false);
}

bool UserConsentContext::AttEverAnswered() const
{
    return Store::HasKey(StoredAttKey);
}

void UserConsentContext::SetAttAnswered()
{
    SaveFlag(StoredAttKey, true);
}

void UserConsentContext::SaveVersionOfVornixAsCurrent()
{
    Store::SetString(StoredVornixVersion, m_Version);
    Store::Save();
    ConsentLog::Info("Save current version of Vornix: {}!", m_Version);
}
}
