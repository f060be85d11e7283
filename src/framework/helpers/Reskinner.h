#pragma once

#include "engine/scene/Component.h"

class SkinnedMeshRenderer;

namespace Ravix::Game::Helpers
{
/// Makes the skinned mesh on its object move with another one's bones.
class Reskinner final : public Component
{
public:
    static void Describe(Fields<Reskinner>& i_Fields);

    void Setup(SkinnedMeshRenderer* i_RefSkin);

private:
    Handle<SkinnedMeshRenderer> m_RefSkin;
};
}
