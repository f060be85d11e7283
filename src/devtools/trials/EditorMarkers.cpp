/*
 * Registers six components and lists the fields of those that have some. SampleAnimation switches
 * off the object it sits on when enabled, and leaves m_Model itself alone.
 */
#include "devtools/trials/EditorMarkers.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/data/Fields.h"
#include "engine/ui/controls/ScrollView.h"

REGISTER_TYPE(SampleAnimation);
REGISTER_TYPE(UIState);
REGISTER_TYPE(ChangeAssetNames);
// Has no Describe() of its own, as it adds no fields. The same goes for the two types after it.
REGISTER_TYPE(ChangeAssetName2);
REGISTER_TYPE(JsonAssetSaver);
REGISTER_TYPE(EditorWarning);

void SampleAnimation::Describe(Fields<SampleAnimation>& i_Fields)
{
    i_Fields.Add("m_Model", &SampleAnimation::m_Model)
        .Add("m_Clip", &SampleAnimation::m_Clip)
        .Add("m_NormalizedTime", &SampleAnimation::m_NormalizedTime);
}

void UIState::Describe(Fields<UIState>& i_Fields)
{
    i_Fields.Add("logScroller", &UIState::logScroller);
}

void ChangeAssetNames::Describe(Fields<ChangeAssetNames>& i_Fields)
{
    i_Fields.Add("m_TargetFolder", &ChangeAssetNames::m_TargetFolder)
        .Add("m_NewPrefix", &ChangeAssetNames::m_NewPrefix)
        .Action("Rename", &ChangeAssetNames::Rename);
}
