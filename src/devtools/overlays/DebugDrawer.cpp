/*
 * Searches the scene afresh on each late frame, so drawables need no registration here, and skips
 * the search entirely when the aids are not wanted.
 */
#include "devtools/overlays/DebugDrawer.h"

#include "engine/core/data/Fields.h"
#include "engine/render/IDebugDrawable.h"
#include "engine/scene/Scene.h"
#include "framework/settings/GameConfig.h"

REGISTER_TYPE(DebugDrawer);

void DebugDrawer::OnLateFrame()
{
    const RavixSDK::DebugVariablesEditor& debug = RavixSDK::GameConfig::Instance()->Debug;
    if (debug.DebugMode() && !debug.IsRecording())
        for (const IDebugDrawable* drawable : Scene::FindAll<IDebugDrawable>())
            drawable->OnDrawDebug();
}
