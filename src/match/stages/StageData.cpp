/*
 * Describes a stage entry's fields on top of those of an unlockable, and derives its identifier
 * and its type's colour.
 */
#include "match/stages/StageData.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "framework/utils/ProjectUtils.h"
#include "match/stages/Stage.h"
#include "match/themes/Theme.h"

namespace Ravix::Game::Levels::Stages
{
void StageData::Describe(Fields<StageData>& i_Fields)
{
    i_Fields.Base<TUnlockable>()
        .Add("Type", &StageData::Type)
        .Add("Icon", &StageData::Icon)
        .Add("Stage", &StageData::Stage)
        .Add("Theme", &StageData::Theme);
}

std::string StageData::ID() const
{
    // Name "Dojo" at Index 3 gives "Stage_Dojo_3", so the identifier changes when the entry moves
    // in the list.
    return fmt::format("Stage_{0}_{1}", Name, Index);
}

Color StageData::getStageTypeColor() const
{
    return Utils::ProjectUtils::GetStageTypeColor(Type);
}
}
