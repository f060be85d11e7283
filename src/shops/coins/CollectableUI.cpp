/*
 * Takes a pooled icon through one use: Spawn fetches and resets it, Send or Receive builds a tween
 * sequence, and the end of that sequence returns it through Recall. Both uses share m_AnimSequence
 * and differ in its completion handler: a landing credits m_Value to the global balance, a burst
 * credits nothing. The value has to be set between Spawn and the landing, because Initialize
 * leaves the one from the last use in place.
 */
#include "shops/coins/CollectableUI.h"

#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "engine/render/texture/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/pools/PoolManager.h"
#include "framework/settings/GameConfig.h"
#include "loadout/coins/CollectableManager.h"

using namespace RavixSDK;
using Collectable::BurstMotion;
using Collectable::LinearMotion;
using Collectable::ReceiveAnimData;
using Collectable::SendAnimData;

REGISTER_TYPE(CollectableUI);

void CollectableUI::Describe(Fields<CollectableUI>& i_Fields)
{
    i_Fields.Add("m_RectTransform", &CollectableUI::m_RectTransform)
        .Add("m_Image", &CollectableUI::m_Image)
        .Add("m_CollectableType", &CollectableUI::m_CollectableType);
}

void CollectableUI::SetRefs()
{
    m_RectTransform = RectTransform::Of(*this);
    m_Image = GetComponent<Image>();
}

CollectableUI* CollectableUI::Spawn(RectTransform& i_Parent, const RectTransform& i_Origin, eCollectableType i_Type)
{
    PoolManager* pools = PoolManager::Instance();
    CollectableUI* icon = pools ? pools->CollectibleUI.Get() : nullptr;
    if (icon)
    {
        // The parent comes first, because the local rotation and scale that Initialize resets are
        // relative to it.
        icon->GetTransform()->SetParent(&i_Parent);
        icon->Initialize(i_Origin, i_Type);
    }
    return icon;
}

// Undoes what the icon's last use left behind: Receive may have scaled, turned and faded it, and a
// tween still running on its rectangle or image would go on changing it in its new use.
void CollectableUI::Initialize(const RectTransform& i_Origin, eCollectableType i_Type)
{
    m_AnimSequence.Kill();
    m_CollectableType = i_Type;
    if (m_RectTransform)
    {
        Tweens::KillOn(m_RectTransform);
        m_RectTransform->SetPosition(i_Origin.Position());
        m_RectTransform->SetSize(i_Origin.Size());
        m_RectTransform->SetLocalRotation(Identity);
        m_RectTransform->SetLocalScale(One);
    }
    if (m_Image)
    {
        Tweens::KillOn(m_Image);
        m_Image->SetAlpha(1.0f);
        // A type without an entry keeps the sprite the icon already had.
        if (const CollectableData* data = GameConfig::Instance()->HUD.ColletableData.Find(i_Type))
            m_Image->SetSprite(data->CollectableSprite);
    }
}

void CollectableUI::Send(const RectTransform& i_Target, const SendAnimData& i_Settings,
                         Callback<CollectableUI&> i_OnLanded)
{
    // This also replaces a callback left over from a flight that was recalled, as Recall does not
    // clear it.
    m_MoveCompleteCallback = std::move(i_OnLanded);
    restartSequence(&CollectableUI::OnSendComplete);
    if (i_Settings.AnimMode == SendAnimData::eAnimMode::Burst)
        appendSend(i_Target, i_Settings.BurstAnimMode);
    else
        appendSend(i_Target, i_Settings.LinearAnimMode);
}

void CollectableUI::Receive(const ReceiveAnimData::BurstAnimData& i_Settings)
{
    const float seconds = i_Settings.MoveDuration;
    restartSequence(&CollectableUI::OnRecieveComplete);
    // The random point and the fixed offset add up: a point of (30, 40) with an offset of (0, 20)
    // moves the icon by (30, 60). The optional tweens below are joined to this move and last as
    // long as it does.
    m_AnimSequence.Append(moveBy(i_Settings.RandomPoint() + i_Settings.BurstOffset, seconds, i_Settings.MoveEase));
    if (i_Settings.IsScale)
    {
        const Vector3 scale(i_Settings.FinalScale, i_Settings.FinalScale, 0.0f);
        m_AnimSequence.Join(Tweens::Scale(GetTransform(), scale, seconds).SetEase(i_Settings.MoveEase));
    }
    if (i_Settings.IsFade)
        m_AnimSequence.Join(Tweens::Fade(m_Image, i_Settings.FinalFadeValue, seconds).SetEase(i_Settings.FinalEase));
    if (i_Settings.IsRotate)
    {
        // The turn goes to either side: a RotateOffsetMax of 90 gives anything from -90 to 90.
        const Vector3 turn = Forward * Random::Range(-i_Settings.RotateOffsetMax, i_Settings.RotateOffsetMax);
        m_AnimSequence.Join(Tweens::LocalRotateBy(GetTransform(), turn, seconds).SetEase(i_Settings.FinalEase));
    }
}

void CollectableUI::Recall()
{
    m_AnimSequence.Kill();
    if (PoolManager* pools = PoolManager::Instance())
        pools->CollectibleUI.Release(this);
}

void CollectableUI::OnSendComplete()
{
    // The callback is taken out of the member before the icon is released, so that if the icon is
    // spawned and sent again, its new callback is not mixed up with this one. The balance is
    // credited before the call, so the receiver already finds the coins there.
    const Callback<CollectableUI&> onLanded = std::exchange(m_MoveCompleteCallback, {});
    ::CollectableManager::Instance()->AddCollectable(CollectableType(), m_Value);
    Recall();
    onLanded(*this);
}

void CollectableUI::restartSequence(void (CollectableUI::*i_OnComplete)())
{
    // A sequence still running from before has to go first, or it could reach its end and recall
    // the icon in the middle of the new one.
    m_AnimSequence.Kill();
    m_AnimSequence = Tweens::Sequence(this);
    m_AnimSequence.OnComplete({this, i_OnComplete});
}

// Appended legs follow one another, and a joined tween runs beside the leg before it. With 0.2 s
// for the first leg, 0.1 s for the second resize and 0.5 s for the final move, the icon lands
// after 0.8 s.
void CollectableUI::appendSend(const RectTransform& i_Target, const LinearMotion& i_Motion)
{
    const float seconds = i_Motion.InitialSizeDeltaDuration;
    m_AnimSequence.Append(moveBy(Vector2(i_Motion.InitialMoveOffset), seconds, i_Motion.InitialSizeDeltaEase))
        .Join(sizeTo(i_Motion.InitialSizeDeltaAmount, seconds, i_Motion.InitialSizeDeltaEase))
        .Append(sizeTo(i_Motion.FinalSizeDeltaAmount, i_Motion.FinalSizeDeltaDuration, i_Motion.FinalSizeDeltaEase));
    appendFinalMove(i_Target, i_Motion.FinalAnimData);
}

void CollectableUI::appendSend(const RectTransform& i_Target, const BurstMotion& i_Motion)
{
    const float seconds = i_Motion.BurstDuration;
    m_AnimSequence.Append(moveBy(i_Motion.RandomPoint() + i_Motion.BurstOffSet, seconds, i_Motion.BurstMoveEase))
        .Join(sizeTo(i_Motion.BurstSizeDeltaAmount, seconds, i_Motion.BurstSizeDeltaEase))
        .Append(sizeTo(i_Motion.WaitSizeDeltaAmount, i_Motion.WaitSizeDeltaDuration, i_Motion.WaitSizeDeltaEase));
    appendFinalMove(i_Target, i_Motion.FinalAnimData);
}

void CollectableUI::appendFinalMove(const RectTransform& i_Target, const SelvorSDKSlim::Animation::TweenData& i_Timing)
{
    // The target's position and size are read while the sequence is being built, so a counter that
    // moves during the flight is not followed.
    m_AnimSequence.Append(Tweens::Move(GetTransform(), i_Target.Position(), i_Timing.Duration).SetEase(i_Timing.Ease))
        .Join(Tweens::Resize(m_RectTransform, i_Target.Size(), i_Timing.Duration).SetEase(i_Timing.Ease));
}

Tween CollectableUI::moveBy(const Vector2& i_Offset, float i_Seconds, eEase i_Ease) const
{
    // The offset is added to where the icon is, unlike the final move, which ends at a given
    // position.
    return Tweens::AnchorMove(m_RectTransform, i_Offset, i_Seconds).SetRelative().SetEase(i_Ease);
}

Tween CollectableUI::sizeTo(float i_Side, float i_Seconds, eEase i_Ease) const
{
    // The one length is used for both sides, so the icon becomes a square.
    return Tweens::Resize(m_RectTransform, Vector2(i_Side), i_Seconds).SetEase(i_Ease);
}
