/*
 * Keeps the stage entries as an asset and numbers them once loaded, so that an entry's Index
 * agrees with its position.
 */
#pragma once

#include "engine/scene/assets/Asset.h"
#include "match/stages/StageData.h"

#include <span>

namespace Ravix::Game::Levels::Stages
{
/// The stage list, in the order of the menu's tiles.
class StageDataEditor : public Asset
{
public:
    static void Describe(Fields<StageDataEditor>& i_Fields);

    void OnAfterLoad() { onValueChanged(); }
    void OnValidate() override;

    // A view of the entries themselves: changes through it reach the asset, and it must not
    // outlive a resize of the list.
    std::span<StageData> Stages() { return m_Stages; }
    bool DebugStage() const { return m_DebugStage; }
    const StageData& DebugStageData() const { return m_DebugStageData; }

    void UnlockAll();
    void LockAll();

private:
    /// Numbers the entries.
    void onValueChanged();

    bool m_DebugStage = false;
    StageData m_DebugStageData;
    std::vector<StageData> m_Stages;
};
}
