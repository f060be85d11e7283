#pragma once

#include "framework/services/Singleton.h"

namespace RavixSDK
{
/// Tells waiting routines that the application has begun to quit.
class ApplicationManager : public Singleton<ApplicationManager>
{
public:
    static bool IsExiting() { return *s_IsExiting; }

    void OnAppQuit() override { *s_IsExiting = true; }

private:
    static inline WorldLocal<bool> s_IsExiting;
};
}
