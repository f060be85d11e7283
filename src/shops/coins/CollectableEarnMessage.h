/*
 * Declares a reusable message that keeps its latest request in members, so that delayed work can
 * read it. Derived classes can fix the collectable type or extend what happens when the animation
 * ends.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/settings/CollectableData.h"
#include "shops/coins/AmountFormat.h"
#include "shops/coins/AnimationData.h"

class CanvasGroup;
class Image;
class ParticleSystem;

/// A pooled message that rises over a place in the world with an earned amount, and perhaps a burst of particles.
class CollectableEarnMessage : public Component
{
public:
    static void Describe(Fields<CollectableEarnMessage>& i_Fields);

    // An override takes precedence over the type passed to ShowMessage wherever the sprite and
    // particle data are looked up.
    virtual eCollectableType CollectableType() const { return m_CollectableType; }

    void ShowMessage(eCollectableType i_Type, int i_Amount, eCollectableEarnMessageAnimType i_AnimType,
                     const Vector3& i_Position);

    // A burst that is still waiting must not go off on a disabled message.
    void OnDisabled() override { CancelCalls(); }
    void SetRefs() override;

protected:
    // The base version releases the message to its pool, so an override has to call it or do the
    // same.
    virtual void onShowMessageComplete();

private:
    using SimpleTextAnimData = AnimationData::EarnMessageAnimData::SimpleTextAnimData;

    const CollectableData* collectableData() const;
    void showParts(const SimpleTextAnimData& i_Settings);
    void rise(const SimpleTextAnimData& i_Settings);
    void spawnParticles();

    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Image> m_Panel;
    Handle<Text> m_Text;
    Handle<Image> m_Icon;
    Handle<ParticleSystem> m_EarnParticle;
    bool m_IsUseTextFormat = true;
    // Has an effect only together with m_IsUseTextFormat.
    bool m_IsHideBigNumbers = true;
    float m_EarnAmount = 0.0f;
    Vector3 m_SpawnPosition = Zero;
    eCollectableEarnMessageAnimType m_AnimType = eCollectableEarnMessageAnimType::Default;
    eCollectableType m_CollectableType = eCollectableType::Coin;
    // Belongs to this message's text, whose format it remembers across shows.
    RavixSDK::Collectable::AmountFormat m_TextFormat;
    TweenSequence m_AnimSequence;
};
