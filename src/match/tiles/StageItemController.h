#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Ravix::Game::Levels::Stages
{
class StageData;
class StageItem;

/// Fills the tiles below it from the stage list, whenever it is shown and after every unlock.
class StageItemController : public Component
{
public:
    static void Describe(Fields<StageItemController>& i_Fields);

    std::span<const Handle<StageItem>> StageItems() const { return m_Items; }

    void OnEnabled() override;
    void OnDisabled() override;
    void SetRefs() override;

private:
    void buildTiles();
    void onUnlockStage(StageData*) { buildTiles(); }

    std::vector<Handle<StageItem>> m_Items;
};
}
