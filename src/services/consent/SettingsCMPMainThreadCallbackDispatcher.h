#pragma once

#include "engine/scene/Component.h"

#include <atomic>

namespace Vornix
{
/// Carries one result from any thread to a callback on the main thread, and then destroys its object.
class SettingsCMPMainThreadCallbackDispatcher : public Component
{
public:
    void SetCallback(Callback<bool> i_Callback) { m_Callback = std::move(i_Callback); }
    /// Safe on any thread.
    void SetReadyToCallback(bool i_Result);

    void OnLateFrame() override;

private:
    Callback<bool> m_Callback;
    std::atomic<bool> m_Result = false;
    std::atomic<bool> m_IsReady = false;
};
}
