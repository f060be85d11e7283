#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::Helpers
{
/// Destroys its object a while after it is enabled.
class DestroyObjectWithDelay final : public Component
{
public:
    static void Describe(Fields<DestroyObjectWithDelay>& i_Fields);

    void OnEnabled() override;

private:
    void onDestroy();

    float m_Delay = -1.0f; ///< Scaled seconds; 0 or less for never.
    bool m_ToPool = false; ///< The object belongs to a pool, and is left alone.
};
}
