#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
/// Shows or hides an authored object, which may be missing.
inline void SetActive(SceneObject* o_Object, bool i_IsActive)
{
    if (o_Object)
        o_Object->SetActive(i_IsActive);
}

/// The same for a component's object.
inline void SetActive(const Component* i_Component, bool i_IsActive)
{
    SetActive(i_Component ? i_Component->GetSceneObject() : nullptr, i_IsActive);
}
}
