/*
 * Turns the line from a source to its goal into a look rotation, using the transforms as they are
 * at each call.
 */
#include "sequencing/locations/Rotations.h"

#include "framework/utils/CacheUtils.h"
#include "framework/utils/ProjectUtils.h"
#include "sequencing/locations/IUpright.h"

Quaternion RotationAlongLine::GetRotation(const SceneObject* i_Source) const
{
    if (!HasRotation(i_Source))
        return NoRotation;
    Transform* source = i_Source->GetTransform();
    // Source at x = 2 and target at x = 5 give 3, or -3 with a sign of -1, which faces away.
    Vector3 direction = (m_Target->Position() - source->Position()) * m_Sign;
    if (Ravix::Commands::CacheUtils::Get<IUpright>(source))
        direction *= Ravix::Game::Utils::ProjectUtils::NormalUp;
    return LookRotation(direction);
}

Quaternion RotationDirection::GetRotation(const SceneObject* i_Source) const
{
    if (!HasRotation(i_Source))
        return NoRotation;
    const Transform* source = i_Source->GetTransform();
    return LookRotation(m_Position - source->Position(), source->Up());
}
