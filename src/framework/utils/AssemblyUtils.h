#pragma once

#include "engine/core/WorldLocal.h"

namespace Ravix::Utils
{
/// Whether an editing tool is reloading the game's code. What is saved meanwhile is left as it is.
class AssemblyUtils
{
public:
    static bool IsReloading() { return *s_IsReloading; }
    static void SetIsReloading(bool i_IsReloading) { *s_IsReloading = i_IsReloading; }

    static void OnBeforeAssemblyReload() { SetIsReloading(true); }
    static void OnAfterAssemblyReload() { SetIsReloading(false); }

private:
    static inline WorldLocal<bool> s_IsReloading;
};
}
