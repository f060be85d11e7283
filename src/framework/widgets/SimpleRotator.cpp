/*
 * Turns an object by a rate scaled with elapsed time, so the spin doesn't depend on the frame
 * rate.
 */
#include "framework/widgets/SimpleRotator.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(SimpleRotatorV2);

void SimpleRotatorV2::Describe(Fields<SimpleRotatorV2>& i_Fields)
{
    i_Fields.Add("Speed", &SimpleRotatorV2::Speed).Add("RotationVector", &SimpleRotatorV2::RotationVector);
}

void SimpleRotatorV2::Rotate()
{
    GetTransform()->Rotate(FromEuler(RotationVector * Speed * Time::Delta()));
}

namespace SelvorSDKSlim
{
REGISTER_TYPE(SimpleRotator);

void SimpleRotator::Describe(Fields<SimpleRotator>& i_Fields)
{
    i_Fields.Base<SimpleRotatorV2>().Add("UpdateType", &SimpleRotator::UpdateType);
}

void SimpleRotator::rotateIn(eUpdateType i_Hook)
{
    // All three hooks call in with their own kind, and just the chosen one turns the object, so it
    // never turns twice a frame.
    if (UpdateType == i_Hook)
        Rotate();
}
}
