/*
 * Holds what the menu and the match need to know of a stage, as an unlockable item that refers to
 * its icon, template and theme through handles.
 */
#pragma once

#include "loadout/items/TUnlockable.h"

class Sprite;

namespace Ravix::Game::Themes
{
class Theme;
}

namespace Ravix::Game::Levels
{
class Stage;
}

namespace Ravix::Game::Levels::Stages
{
/// One entry of the stage list.
class StageData : public Shops::TNotifying<Shops::TUnlockable>
{
public:
    static void Describe(Fields<StageData>& i_Fields);

    std::string ID() const override;
    Color getStageTypeColor() const;

    eStageType Type = eStageType::Versus;
    Handle<Sprite> Icon;
    Handle<Levels::Stage> Stage; ///< A template.
    Handle<Themes::Theme> Theme;
};
}
