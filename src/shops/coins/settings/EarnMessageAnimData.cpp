/*
 * Registers the settings of the message that shows an earned amount, and works out how many
 * particles go with it. The outer record holds the text's animation and the particles as nested
 * records, each of which registers its own fields. CountFor is the one piece of arithmetic here;
 * the rest pairs names with members.
 */
#include "shops/coins/settings/EarnMessageAnimData.h"

#include "engine/core/data/Fields.h"

namespace RavixSDK::Collectable
{
// The start values have no duration or ease, as they are only where the first leg sets out. Each
// later group gives one leg its time, its end and its ease. The offsets of the legs add up, so 1,
// 2 and 0.5 lift the message by 3.5 metres in all.
void EarnMessageAnimData::SimpleTextAnimData::Describe(Fields<SimpleTextAnimData>& i_Fields)
{
    i_Fields.Add("IsShowPanel", &SimpleTextAnimData::IsShowPanel)
        .Add("IsShowText", &SimpleTextAnimData::IsShowText)
        .Add("PanelColor", &SimpleTextAnimData::PanelColor)
        .Add("StartScale", &SimpleTextAnimData::StartScale)
        .Add("StartFade", &SimpleTextAnimData::StartFade)
        .Add("StartOffset", &SimpleTextAnimData::StartOffset)
        .Add("AppearDuration", &SimpleTextAnimData::AppearDuration)
        .Add("AppearScale", &SimpleTextAnimData::AppearScale)
        .Add("AppearFade", &SimpleTextAnimData::AppearFade)
        .Add("AppearOffset", &SimpleTextAnimData::AppearOffset)
        .Add("AppearEase", &SimpleTextAnimData::AppearEase)
        .Add("MoveDuration", &SimpleTextAnimData::MoveDuration)
        .Add("MoveScale", &SimpleTextAnimData::MoveScale)
        .Add("MoveFade", &SimpleTextAnimData::MoveFade)
        .Add("MoveOffset", &SimpleTextAnimData::MoveOffset)
        .Add("MoveEase", &SimpleTextAnimData::MoveEase)
        .Add("DisappearDuration", &SimpleTextAnimData::DisappearDuration)
        .Add("DisappearScale", &SimpleTextAnimData::DisappearScale)
        .Add("DisappearFade", &SimpleTextAnimData::DisappearFade)
        .Add("DisappearOffset", &SimpleTextAnimData::DisappearOffset)
        .Add("DisappearEase", &SimpleTextAnimData::DisappearEase);
}

void EarnMessageAnimData::ParticleData::Describe(Fields<ParticleData>& i_Fields)
{
    i_Fields.Add("ItemCost", &ParticleData::ItemCost)
        .Add("MaxAmount", &ParticleData::MaxAmount)
        .Add("ParticlesLifeTime", &ParticleData::ParticlesLifeTime)
        .Add("ParticlesSize", &ParticleData::ParticlesSize)
        .Add("Speed", &ParticleData::Speed)
        .Add("SpawnConeAngle", &ParticleData::SpawnConeAngle)
        .Add("SpawnConeRadius", &ParticleData::SpawnConeRadius)
        .Add("SpawnParticlesOffset", &ParticleData::SpawnParticlesOffset)
        .Add("SpawnDelay", &ParticleData::SpawnDelay);
}

int EarnMessageAnimData::ParticleData::CountFor(float i_Amount) const
{
    // The fraction is dropped at the end, and anything below one becomes one: at an ItemCost of 10
    // and a MaxAmount of 20, an amount of 5 gives 1, 25 gives 2 and 500 gives 20.
    const float quotient = Math::SafeDivide(i_Amount, ItemCost);
    // The cap is applied before the cast, because converting a float that is too large for an int
    // is undefined.
    return quotient < 1.0f ? 1 : static_cast<int>(std::min(quotient, MaxAmount));
}

void EarnMessageAnimData::Describe(Fields<EarnMessageAnimData>& i_Fields)
{
    i_Fields.Add("AnimMode", &EarnMessageAnimData::AnimMode)
        .Add("SimpleTextAnimMode", &EarnMessageAnimData::SimpleTextAnimMode)
        .Add("SizeMultiplier", &EarnMessageAnimData::SizeMultiplier)
        .Add("IsSpawnParticles", &EarnMessageAnimData::IsSpawnParticles)
        .Add("Particles", &EarnMessageAnimData::Particles);
}
}
