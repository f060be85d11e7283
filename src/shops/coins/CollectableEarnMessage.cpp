/*
 * Plays one earn message from start to release. ShowMessage stores the request, fills in the icon
 * and text, starts a three-leg tween and may schedule a particle burst. The end of the tween
 * returns the message to the pool. Since the same object is shown again and again, each show has
 * to replace the state, tween and pending calls of the one before.
 */
#include "shops/coins/CollectableEarnMessage.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Activation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/pools/PoolManager.h"
#include "framework/settings/GameConfig.h"

using namespace RavixSDK;

REGISTER_TYPE(CollectableEarnMessage);

void CollectableEarnMessage::Describe(Fields<CollectableEarnMessage>& i_Fields)
{
    i_Fields.Add("m_CanvasGroup", &CollectableEarnMessage::m_CanvasGroup)
        .Add("m_Panel", &CollectableEarnMessage::m_Panel)
        .Add("m_Text", &CollectableEarnMessage::m_Text)
        .Add("m_Icon", &CollectableEarnMessage::m_Icon)
        .Add("m_EarnParticle", &CollectableEarnMessage::m_EarnParticle)
        .Add("m_IsUseTextFormat", &CollectableEarnMessage::m_IsUseTextFormat)
        .Add("m_IsHideBigNumbers", &CollectableEarnMessage::m_IsHideBigNumbers);
}

void CollectableEarnMessage::SetRefs()
{
    m_CanvasGroup = GetComponentInChildren<CanvasGroup>(true);
    m_Panel = FindDeepChild<Image>(GetTransform(), "Background");
    m_Text = FindDeepChild<Text>(GetTransform(), "Text");
    m_Icon = FindDeepChild<Image>(GetTransform(), "Icon");
    m_EarnParticle = FindDeepChild<ParticleSystem>(GetTransform(), "Earn Particles");
}

// The request is stored in members because the delayed burst needs the type, amount and animation
// kind after this call has returned.
void CollectableEarnMessage::ShowMessage(eCollectableType i_Type, int i_Amount,
                                         eCollectableEarnMessageAnimType i_AnimType, const Vector3& i_Position)
{
    m_AnimType = i_AnimType;
    m_CollectableType = i_Type;
    m_EarnAmount = static_cast<float>(i_Amount);
    m_SpawnPosition = i_Position;

    const AnimationData::EarnMessageAnimData entry = AnimationData::EntryFor(i_AnimType);
    // This scales the canvas group's transform, whereas rise animates the scale of the message's
    // own transform.
    if (m_CanvasGroup)
        m_CanvasGroup->GetTransform()->SetLocalScale(Vector3(entry.SizeMultiplier));
    if (m_Icon && collectableData())
        m_Icon->SetSprite(collectableData()->CollectableSprite);
    // Only the format path can shorten big numbers. The plain path writes every digit, so 1500
    // becomes "+1500".
    if (m_IsUseTextFormat)
        m_TextFormat.Write(m_Text, i_Amount, true, m_IsHideBigNumbers);
    else if (m_Text)
        m_Text->SetText(fmt::format("+{}", i_Amount));

    showParts(entry.SimpleTextAnimMode);
    rise(entry.SimpleTextAnimMode);
    // A burst still pending from an earlier show would otherwise go off with this show's data. The
    // unscaled clock keeps the delay independent of the game's time scale.
    CancelCalls();
    if (entry.IsSpawnParticles)
        CallLater(entry.Particles.SpawnDelay, &CollectableEarnMessage::spawnParticles, eClock::Unscaled);
}

// The message may be handed out again from here on, so nothing should use it for the old request
// after this.
void CollectableEarnMessage::onShowMessageComplete()
{
    PoolManager::Instance()->EarnMessage.Release(this);
}

const CollectableData* CollectableEarnMessage::collectableData() const
{
    // Asks the virtual getter rather than the member, so a derived class that fixes its type also
    // gets the matching sprite and material. The result is null when the config has no entry for
    // the type.
    return GameConfig::Instance()->HUD.ColletableData.Find(CollectableType());
}

void CollectableEarnMessage::showParts(const SimpleTextAnimData& i_Settings)
{
    SetActive(m_Panel, i_Settings.IsShowPanel);
    // The text and icon follow their own flag only when the panel is hidden. With the panel shown,
    // just its colour is set.
    if (!i_Settings.IsShowPanel)
    {
        SetActive(m_Text, i_Settings.IsShowText);
        SetActive(m_Icon, i_Settings.IsShowText);
    }
    else if (m_Panel)
        m_Panel->SetColor(i_Settings.PanelColor);
}

void CollectableEarnMessage::rise(const SimpleTextAnimData& i_Settings)
{
    const SimpleTextAnimData& s = i_Settings;
    // The starting pose is set before the tweens are built, since a reused message still has the
    // pose in which its last show ended.
    GetTransform()->SetPosition(m_SpawnPosition + Up * s.StartOffset);
    GetTransform()->SetLocalScale(Vector3(s.StartScale));
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(s.StartFade);

    // Two live sequences would pull the same transform in different directions.
    m_AnimSequence.Kill();
    m_AnimSequence = Tweens::Sequence(this);
    // Append places a leg after the previous one, and the joined scale and fade run alongside its
    // move. Moves are relative and add up, while scale and fade are end values: a start offset of
    // 0 and rises of 1, 2 and 0.5 end 3.5 above the spawn position.
    const auto appendLeg = [this](float i_Seconds, float i_Scale, float i_Fade, float i_Rise, eEase i_Ease) {
        m_AnimSequence.Append(Tweens::Move(GetTransform(), Up * i_Rise, i_Seconds).SetRelative().SetEase(i_Ease))
            .Join(Tweens::Scale(GetTransform(), Vector3(i_Scale), i_Seconds).SetEase(i_Ease))
            .Join(Tweens::Fade(m_CanvasGroup, i_Fade, i_Seconds).SetEase(i_Ease));
    };
    appendLeg(s.AppearDuration, s.AppearScale, s.AppearFade, s.AppearOffset, s.AppearEase);
    appendLeg(s.MoveDuration, s.MoveScale, s.MoveFade, s.MoveOffset, s.MoveEase);
    appendLeg(s.DisappearDuration, s.DisappearScale, s.DisappearFade, s.DisappearOffset, s.DisappearEase);
    m_AnimSequence.OnComplete({this, &CollectableEarnMessage::onShowMessageComplete});
}

void CollectableEarnMessage::spawnParticles()
{
    const CollectableData* data = collectableData();
    if (!m_EarnParticle || !data)
        return;
    // Looked up again by kind, as ShowMessage keeps the kind and not the entry.
    const auto burst = AnimationData::EntryFor(m_AnimType).Particles;
    if (data->ParticleMaterial)
        m_EarnParticle->SetSharedMaterial(data->ParticleMaterial);

    ParticleSettings& settings = m_EarnParticle->Settings();
    settings.Lifetime = burst.ParticlesLifeTime;
    // One random draw gives both components the same value, and the next burst draws anew.
    settings.Size = Vector2(Random::Range(burst.ParticlesSize.x, burst.ParticlesSize.y));
    settings.Proportions = Vector2(data->ParticleSize);
    settings.Speed = burst.Speed;
    settings.Shape.Position = burst.SpawnParticlesOffset;
    settings.Shape.Angle = burst.SpawnConeAngle;
    settings.Shape.Radius = burst.SpawnConeRadius;
    // Only the first burst is rewritten, so one must exist before front() is called. Its count
    // depends on the amount earned.
    if (settings.Bursts.empty())
        settings.Bursts.emplace_back();
    settings.Bursts.front().Count = burst.CountFor(m_EarnAmount);

    // The message's own rotation must not tilt the cone, so the world rotation is reset before
    // each play.
    m_EarnParticle->GetTransform()->SetRotation(Identity);
    m_EarnParticle->Play();
}
