/*
 * Pairs a BasicButton with one eGameLoopDebugType value, so the same component serves for each
 * action that the manager knows.
 */
#pragma once

#include "devtools/overlays/GameLoopDebugButtonManager.h"

/// One button of the developers' row.
class GameLoopDebugButton : public Component
{
public:
    static void Describe(Fields<GameLoopDebugButton>& i_Fields);

    void OnEnabled() override;
    void SetRefs() override;

private:
    void onClick();

    eGameLoopDebugType m_Type = eGameLoopDebugType::Complete;
    Handle<GameLoopDebugButtonManager> m_Manager;
    Handle<RavixSDK::BasicButton> m_Button;
};
