#pragma once

#include "framework/services/Singleton.h"

namespace Ravix::Commands
{
/// Stops command lists and strike sequences when the application ends.
class AsyncManager : public RavixSDK::Singleton<AsyncManager>
{
public:
    struct CancellationSource
    {
        void Cancel() { IsCancelled = true; }

        bool IsCancelled = false;
    };

    static bool ExitRequest();

    void OnDestroying() override { ExitToken.Cancel(); }

    CancellationSource ExitToken;

protected:
    void OnAwakeEvent() override { ExitToken = {}; }
};
}
