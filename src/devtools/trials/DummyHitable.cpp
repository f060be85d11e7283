/*
 * Takes a hit by switching off its whole object, whatever the arguments.
 */
#include "devtools/trials/DummyHitable.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(DummyHitable);

void DummyHitable::Hit(const Ravix::Commands::Args&, const Vector3&, const Vector3&)
{
    GetSceneObject()->SetActive(false);
}
