#pragma once

#include "engine/platform/Store.h"

/// Booleans in the store, kept as the integers 1 and 0.
namespace RavixSDK::RavixExtendedMethods::StoredBool
{
inline bool GetBool(std::string_view i_Key, bool i_Default = false)
{
    return Store::HasKey(i_Key) ? Store::GetInt(i_Key) == 1 : i_Default;
}

inline void SetBool(std::string_view i_Key, bool i_State)
{
    Store::SetInt(i_Key, i_State ? 1 : 0);
}
}
