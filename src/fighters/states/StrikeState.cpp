/*
 * Carries a fighter's strike from its wind-up to its recovery. Entering prepares the strike, pays
 * for it and starts the clip. Each update moves the fighter, then acts on the phase: a change of
 * phase switches speed and hit boxes, the strike phase sweeps those boxes for objects to hit, and
 * the recovery phase takes input for the next strike. What was already hit is remembered until the
 * next entry, so one strike lands at most once on each object.
 */
#include "fighters/states/StrikeState.h"

#include "animation/AnimationController.h"
#include "engine/animation/AnimationClip.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/hitbox/HitBox.h"
#include "fighters/combat/hitbox/IHitable.h"
#include "fighters/combat/reaction/IReaction.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "fighters/components/HitBoxComponent.h"
#include "fighters/props/PropComponent.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "fighters/settings/TutorialVariableEditor.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/events/EventManager.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(StrikeState);

using Combats::Strike::eMeleeMotion;
using Managers::EventManager;

namespace
{
Vector3 AxisOf(eStrikeDirection i_Direction)
{
    switch (i_Direction)
    {
    case eStrikeDirection::Left:
        return Left;
    case eStrikeDirection::Right:
        return Right;
    case eStrikeDirection::Forward:
        return Forward;
    case eStrikeDirection::Backwards:
        return Back;
    case eStrikeDirection::Upwards:
        return Up;
    case eStrikeDirection::Downwards:
        return Down;
    default:
        // A direction without an axis gives a hit that pushes nowhere.
        return Zero;
    }
}
}

void StrikeState::WhenEnter(IStateMachine&)
{
    // Cleared before prepare() can give up, because the state object outlives a strike: ids left
    // over from the last one would make its victims immune to this one.
    m_HitsBuffer.clear();
    m_HitBoxes.clear();
    m_PreviousPhase = eStrikePhase::None;
    if (!prepare())
        return;

    m_StateMachine->SetStartTime(CurrentTime());
    play(chooseSpeed());
    // A strike with a synchronised reaction costs nothing here.
    if (!strike()->SyncReaction())
        spendEnergy();
    if (TCharacter* victim = playSyncReaction(); victim && strike()->IsTakeDown())
        EventManager::OnCharacterTakeDown::Trigger(Character(), victim);
}

void StrikeState::WhenUpdate(IStateMachine&)
{
    if (strike())
        move();

    const eStrikePhase phase = Phase();
    // Stores the new phase and compares the old one in one go, so enterPhase runs once per change.
    // It comes before the sweep below, which needs the boxes that it collects.
    if (std::exchange(m_PreviousPhase, phase) != phase)
        enterPhase(phase);

    if (phase == eStrikePhase::None)
        onEnterPhaseFinish();
    else if (phase == eStrikePhase::Strike)
        sweep();
    else if (phase == eStrikePhase::Recovery && CanCancel())
        updateInput(m_StateMachine->ComboId());
}

void StrikeState::WhenExit(IStateMachine&)
{
    // A strike that is cut short never reaches Recovery, where the boxes are stopped, so the
    // trails are ended here as well.
    if (auto* hitBoxes = Character()->RequestComponent<HitBoxComponent>())
        hitBoxes->StopTrails();
    if (auto* props = Character()->RequestComponent<PropComponent>())
        props->RemoveAllTemps();
    stop();

    // The strike may be null here, since a state whose prepare() failed is left through this
    // method too.
    if (strike() && strike()->IsTakeDown())
    {
        Character()->GetCombat()->EquipDefaultWeapon();
        EventManager::OnCharacterTakeDownFinished::Trigger(Character());
    }
}

Tracks::StrikeSpeed StrikeState::chooseSpeed() const
{
    Tracks::StrikeSpeed chosen = strike()->GetSpeed();
    // Only an opponent's opening strike at the player is slowed, which gives time to react. This
    // is a factor on the speed: at 0.3, a wind-up speed of 1 becomes 0.3 and takes over three
    // times as long.
    if (target() && target()->IsPlayer() && !Character()->IsPlayer() && m_StateMachine->ComboId() == 0)
        chosen.Anticipation *= Datas::AIDataVariableEditor::Get().Difficulty.StrikeAnticipationReduction;
    return chosen;
}

void StrikeState::spendEnergy() const
{
    using Datas::TutorialVariableEditor;
    // In the tutorial the player pays the same for each strike, and opponents still pay the
    // strike's own price.
    const bool isLearning = Character()->IsPlayer() && TutorialVariableEditor::IsTutorialLevel();
    Character()->GetCombat()->GetEnergy().ReduceEnergy(
        isLearning ? static_cast<float>(TutorialVariableEditor::Get().EnergyUse) : strike()->Energy());
}

void StrikeState::move()
{
    if (strike()->Motion() == eMeleeMotion::RootMotion)
    {
        // Asked anew at each update, since the answer depends on the progress and may change
        // within a strike.
        const bool use = strike()->CanUseRootMotion(progress(), speed());
        if (AnimationController* controller = Character()->GetAnimationController())
            controller->UseRootMotion(use, use);
    }
    else if (strike()->Motion() == eMeleeMotion::MotionWarp)
    {
        // A takedown warps even without a primary target; other strikes then stay where they are.
        if (strike()->IsTakeDown() || Character()->GetCombat()->GetTargets().Primary())
            warp(!target() || strike()->SyncReaction());
    }
}

void StrikeState::enterPhase(eStrikePhase i_Phase)
{
    if (i_Phase == eStrikePhase::Strike)
    {
        strike()->OnStrike(args());
        setGestureSpeed(speed().Strike);
        // Without a weapon the list stays empty, and the sweep finds nothing.
        if (auto* hitBoxes = Character()->RequestComponent<HitBoxComponent>(); hitBoxes && m_StateMachine->Weapon())
            m_HitBoxes = hitBoxes->GetUsableHitBoxes(*strike());
        for (HitBox* box : m_HitBoxes)
            if (box)
                box->OnBegin(&strike()->GetTrailData());
    }
    else if (i_Phase == eStrikePhase::Recovery)
    {
        setGestureSpeed(speed().Recovery);
        for (HitBox* box : m_HitBoxes)
            if (box)
                box->OnStop();
    }
}

void StrikeState::setGestureSpeed(float i_Speed) const
{
    const AnimationController* controller = Character()->GetAnimationController();
    if (controller && controller->Gestures())
        controller->Gestures()->SetSpeed(strike()->Clip(), i_Speed);
}

void StrikeState::sweep()
{
    // At least one prediction, even if the data says zero.
    const int predictions = std::max(strike()->GetHitBoxData().Predictions(), 1);
    m_HitOutputs.clear();
    for (HitBox* box : m_HitBoxes)
    {
        if (!box)
            continue;
        for (const HitBoxOutput& output : box->OnUpdate(predictions))
        {
            const int id = output.SceneObject.Id();
            // Skips the striker's own parts and what this strike has already met, such as a body
            // that two boxes touch. The id is noted before CanHit is asked, so an object that is
            // refused isn't tried again in this strike.
            if (output.SceneObject->IsWithin(Character()->GetSceneObject()) || std::ranges::count(m_HitsBuffer, id))
                continue;
            m_HitsBuffer.push_back(id);
            m_HitOutputs.push_back(output);
        }
    }

    // Landing waits until all boxes are read, and tests each handle again, as an earlier landing
    // may have removed the object.
    for (const HitBoxOutput& output : m_HitOutputs)
        if (output.SceneObject)
            land(*output.SceneObject, output.Point);
}

void StrikeState::land(SceneObject& i_Object, const Vector3& i_Point) const
{
    const Commands::Args hit(Character(), &i_Object);
    if (!strike()->CanHit(hit))
        return;

    // The axis goes from the striker's space to the world's and then to the victim's, whose
    // reaction needs its own sides. When the two face each other, a strike to the striker's left
    // arrives as one to the victim's right.
    const Vector3 push = Character()->GetTransform()->TransformDirection(AxisOf(strike()->GetHitBoxData().Direction()));
    const Vector3 direction = i_Object.GetTransform()->InverseTransformDirection(push);
    auto* victim = i_Object.GetComponent<TCharacter>();
    // A dead fighter is treated like a thing: it is hit only through IHitable and takes no damage
    // as a fighter.
    if (!victim || victim->IsDead())
    {
        if (auto* hitable = i_Object.GetComponent<IHitable>(); hitable && hitable->AllowHit())
        {
            hitable->Hit(hit, i_Point, direction);
            strike()->OnHit(hit, i_Point, direction);
        }
        return;
    }

    // The strike's own commands run before the damage, so they still find the victim as it was
    // before the hit.
    strike()->OnHit(hit, i_Point, direction);
    const StrikeWeapon* weapon = m_StateMachine->Weapon();
    victim->GetCombat()->Hit(Character(), {direction, strike()->Power(), strike()->Damage(), m_StateMachine->ComboId()},
                             *strike(), weapon ? weapon->HitReaction() : nullptr);
    // Nothing would stand a stunned fighter up again, and opponents leave one that lies on the ground alone.
    if (strike()->IsKnockDown() && victim->IsAlive())
        victim->GetPosture().SetPostureType(ePostureType::KnockedDown);
}
}
