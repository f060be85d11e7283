/*
 * Loads gravity and the layer rules from the content, or falls back on a default object, and
 * decides from those rules whether two layers interact.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"

REGISTER_TYPE(PhysicsSettings);

void PhysicsSettings::PassRule::Describe(Fields<PassRule>& i_Fields)
{
    i_Fields.Add("Layers", &PassRule::Layers).Add("Through", &PassRule::Through);
}

void PhysicsSettings::Describe(Fields<PhysicsSettings>& i_Fields)
{
    i_Fields.Add("Gravity", &PhysicsSettings::m_Gravity).Add("Passes", &PhysicsSettings::m_Passes);
}

const PhysicsSettings& PhysicsSettings::Load()
{
    constexpr std::string_view File = "Physics.json";
    const auto* authored = Resources::Exists(File) ? Resources::Load<PhysicsSettings>(File) : nullptr;
    return authored ? *authored : *Resources::Create<PhysicsSettings>();
}

bool PhysicsSettings::LayersMeet(int i_First, int i_Second) const
{
    // Layers meet unless a rule parts them, so an empty list lets everything meet. Each rule is
    // tried both ways round: Layers {2} with Through {5} parts 2 from 5 and also 5 from 2.
    return std::ranges::none_of(m_Passes, [=](const PassRule& i_Rule) {
        return (i_Rule.Layers.Contains(i_First) && i_Rule.Through.Contains(i_Second)) ||
               (i_Rule.Layers.Contains(i_Second) && i_Rule.Through.Contains(i_First));
    });
}
