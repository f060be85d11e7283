#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Layers.h"
#include "engine/scene/assets/Asset.h"

/// Gravity, and which layers pass through each other: content/Physics.json.
class PhysicsSettings final : public Asset
{
public:
    static void Describe(Fields<PhysicsSettings>& i_Fields);

    /// The content's, or the defaults when it has none.
    static const PhysicsSettings& Load();

    const Vector3& Gravity() const { return m_Gravity; }
    /// Whether things on these layers block each other and set off each other's triggers.
    bool LayersMeet(int i_First, int i_Second) const;

private:
    /// Everything on one side passes through everything on the other.
    struct PassRule
    {
        static void Describe(Fields<PassRule>& i_Fields);

        LayerMask Layers;
        LayerMask Through;
    };

    Vector3 m_Gravity{0.0f, -9.81f, 0.0f};
    std::vector<PassRule> m_Passes;
};
