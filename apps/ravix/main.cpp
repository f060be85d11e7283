#include "engine/scene/Scene.h"

int main()
{
    World world({.IsDebugBuild = RAVIX_DEBUG_BUILD});
    if (!Scene::Load("scenes/Main.json"))
        return 1;
    world.Step(1.0f / 60.0f);
    return 0;
}
