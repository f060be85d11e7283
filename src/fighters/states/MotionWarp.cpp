/*
 * Moves two fighters along eased paths during one strike. The first step inside the span stores
 * where both stand, later steps place them between there and their goals, and the first step after
 * it places them at the end. An instance serves a single warp, since nothing sets its stage back
 * to Waiting.
 */
#include "fighters/states/MotionWarp.h"

#include "fighters/character/TCharacter.h"
#include "fighters/kernel/ICharacterKernel.h"

namespace Ravix::Game::Characters
{
bool MotionWarp::Step(float i_Progress, const Tracks::ClipMotionWarp& i_Clip, const Commands::Args& i_Args)
{
    if (i_Progress < 0.0f)
    {
        // Before the span the stage is Waiting and after the closing step it is Finished, so just
        // one negative step gets past this.
        if (m_Stage != eStage::Warping)
            return false;
        m_Stage = eStage::Finished;
        i_Progress = 1.0f;
    }
    else if (m_Stage == eStage::Waiting)
    {
        m_Stage = eStage::Warping;
        // Taken once: the shares count from these poses, and starting anew from the moved fighters
        // at each step would bend the easing.
        m_Self = Path::From(i_Args.Self(), i_Clip.GetLocationSelf(i_Args));
        m_Target = Path::From(i_Args.Target(), i_Clip.GetLocationTarget(i_Args));
    }

    const float share = EaseUtils::GetEase(i_Clip.Easing(), 0.0f, 1.0f, i_Progress);
    m_Self.Place(i_Args.GetComponentFromSelf<TCharacter>(), share);
    m_Target.Place(i_Args.GetComponentFromTarget<TCharacter>(), share);
    return true;
}

MotionWarp::Path MotionWarp::Path::From(const SceneObject* i_Object, Location i_Goal)
{
    if (!i_Object)
        return {};
    return {i_Object->GetTransform()->Position(), i_Object->GetTransform()->Rotation(), std::move(i_Goal)};
}

void MotionWarp::Path::Place(const TCharacter* i_Fighter, float i_Share) const
{
    IUnitDriver* driver = DriverOf(i_Fighter);
    if (!driver)
        return;
    const SceneObject* object = i_Fighter->GetSceneObject();
    // The driver takes an offset, hence the subtraction. From 0 to a goal at 10, a share of 0.5
    // asks for 5; a fighter that stands at 4 is moved by 1.
    if (Goal.HasPosition(object))
        driver->AddPosition(Lerp(StartPosition, Goal.GetPosition(object), i_Share) -
                            object->GetTransform()->Position());
    if (Goal.HasRotation(object))
        driver->SetRotation(Lerp(StartRotation, Goal.GetRotation(object), i_Share));
}
}
