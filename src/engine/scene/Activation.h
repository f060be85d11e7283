#pragma once

#include "engine/scene/Component.h"

/// Activates or deactivates what an authored reference names, if it names anything.
inline void SetActive(SceneObject* i_Object, bool i_Active)
{
    if (i_Object)
        i_Object->SetActive(i_Active);
}

/// The component's whole object.
inline void SetActive(const Component* i_Component, bool i_Active)
{
    if (i_Component)
        i_Component->GetSceneObject()->SetActive(i_Active);
}
