#pragma once

#include "framework/services/Singleton.h"

namespace RavixSDK
{
class TModule;

/// Passes its own life on to the analytics modules among its children.
class AnalyticsManagerBase : public Singleton<AnalyticsManagerBase>
{
public:
    static void Describe(Fields<AnalyticsManagerBase>& i_Fields);

    /// Once, when the consent flow has finished.
    void Initialize();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnAppPause(bool i_PauseStatus) override;
    void SetRefs() override;

protected:
    void OnAwakeEvent() override;

private:
    template <class... Args>
    void tellModules(void (TModule::*i_Operation)(Args...), Args... i_Args);

    std::vector<Handle<TModule>> m_Modules;
    bool m_AnalyticsEnabled = true;
};

class AnalyticsManager : public AnalyticsManagerBase
{
};
}
