#pragma once

#include "engine/scene/Activation.h"
#include "engine/scene/Component.h"

namespace Ravix::Game::Helpers
{
/// The objects that decorate one value of a selector's key.
template <class Key>
class TSelectorGroup
{
public:
    void Visibility(bool i_IsVisible) const
    {
        for (SceneObject* object : m_Objects)
            SetActive(object, i_IsVisible);
    }

    void ShowFor(Key i_Key) const { Visibility(i_Key == m_Key); }

protected:
    Key m_Key{};
    std::vector<Handle<SceneObject>> m_Objects;
};
}
