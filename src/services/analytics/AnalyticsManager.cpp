/*
 * Relays the manager's own awake, enable, disable and pause events to the analytics modules found
 * among its children. SetRefs collects the modules, and tellModules calls one chosen operation on
 * each in list order. Initialize is the separate start signal that modules needing consent wait
 * for.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/data/Fields.h"
#include "services/analytics/TModule.h"

namespace RavixSDK
{
REGISTER_TYPE(AnalyticsManagerBase);
REGISTER_TYPE(AnalyticsManager);

void AnalyticsManagerBase::Describe(Fields<AnalyticsManagerBase>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("m_Modules", &AnalyticsManagerBase::m_Modules)
        .Add("m_AnalyticsEnabled", &AnalyticsManagerBase::m_AnalyticsEnabled);
}

void AnalyticsManagerBase::SetRefs()
{
    const std::vector<TModule*> modules = GetComponentsInChildren<TModule>();
    // Replaces the whole list, so calling SetRefs again adds no duplicates.
    m_Modules.assign(modules.begin(), modules.end());
}

// Args is deduced from the member pointer and from the arguments, so both must agree exactly: the
// pause operation takes a bool and must be given a bool.
template <class... Args>
void AnalyticsManagerBase::tellModules(void (TModule::*i_Operation)(Args...), Args... i_Args)
{
    // A handle in the list may be empty, and such entries are skipped.
    for (TModule* module : m_Modules)
        if (module)
            (module->*i_Operation)(i_Args...);
}

void AnalyticsManagerBase::OnAwakeEvent()
{
    tellModules(&TModule::OnServiceAwake);
}

void AnalyticsManagerBase::OnEnabled()
{
    tellModules(&TModule::OnServiceEnable);
}

void AnalyticsManagerBase::OnDisabled()
{
    tellModules(&TModule::OnServiceDisable);
}

void AnalyticsManagerBase::OnAppPause(bool i_PauseStatus)
{
    tellModules(&TModule::OnServiceApplicationPause, i_PauseStatus);
}

void AnalyticsManagerBase::Initialize()
{
    tellModules(&TModule::OnServiceStart);
}
}
