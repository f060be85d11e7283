/*
 * Holds what a state plays as a type and a reference for each kind, filled from fields, from a
 * bare reference or by a constructor. The constructors that take a reference set the matching type
 * with it; fields are described one by one, so there the two can disagree, and IsValid tells.
 */
#include "animation/data/StateData.h"

#include "animation/data/TAnimationState.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/BodyMask.h"
#include "engine/animation/controller/AnimatorController.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Animation::AnimationSystem
{
void StateData::Describe(Fields<StateData>& i_Fields)
{
    i_Fields.Add("m_StateType", &StateData::m_StateType)
        .Add("m_AnimationClip", &StateData::m_AnimationClip)
        .Add("m_RuntimeController", &StateData::m_RuntimeController)
        .Add("m_State", &StateData::m_State)
        .Add("m_AvatarMask", &StateData::m_AvatarMask);
}

void StateData::FromShorthand(const DataReader& i_Data)
{
    // Loaded as a plain asset because a bare reference doesn't name its kind; the casts below find
    // it out.
    Handle<Asset> asset;
    Codec<Handle<Asset>>::Load(asset, i_Data);
    if (auto* clip = dynamic_cast<AnimationClip*>(asset.Get()))
        *this = StateData(clip, nullptr);
    else if (auto* controller = dynamic_cast<AnimatorController*>(asset.Get()))
        *this = StateData(controller, nullptr);
    else
        *this = StateData(dynamic_cast<TAnimationState*>(asset.Get()));
    // An asset of any other kind ends up as a null state, so IsValid is false and the expectation
    // fails. An empty reference is accepted, and leaves the type at State with nothing set.
    i_Data.Expect(!asset || IsValid(), "a clip, a controller or a state asset");
}

StateData::StateData(Handle<AnimationClip> i_Clip, Handle<BodyMask> i_Mask)
    : m_StateType(eStateType::AnimationClip), m_AnimationClip(i_Clip), m_AvatarMask(i_Mask)
{
}

StateData::StateData(Handle<AnimatorController> i_Controller, Handle<BodyMask> i_Mask)
    : m_StateType(eStateType::RuntimeController), m_RuntimeController(i_Controller), m_AvatarMask(i_Mask)
{
}

StateData::StateData(Handle<TAnimationState> i_State) : m_StateType(eStateType::State), m_State(i_State) {}

// Only the selected reference counts: a RuntimeController type with just a clip set is not valid.
bool StateData::IsValid() const
{
    switch (m_StateType)
    {
    case eStateType::AnimationClip:
        return m_AnimationClip;
    case eStateType::RuntimeController:
        return m_RuntimeController;
    case eStateType::State:
        return m_State;
    }
    return false;
}
}
