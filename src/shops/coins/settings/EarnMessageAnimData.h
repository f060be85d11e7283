#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/tween/Ease.h"

namespace RavixSDK::Collectable
{
/// How an earned amount rises over a place in the world.
struct EarnMessageAnimData
{
    enum class eAnimMode
    {
        SimpleText
    };
    BOOST_DESCRIBE_NESTED_ENUM(eAnimMode, SimpleText)

    /// Three legs, each ending at a scale and an opacity, and so many metres higher than it began.
    struct SimpleTextAnimData
    {
        static void Describe(Fields<SimpleTextAnimData>& i_Fields);

        bool IsShowPanel = false;
        bool IsShowText = false; ///< Counts only without the panel.
        Color PanelColor;
        float StartScale = 0.0f;
        float StartFade = 0.0f;
        float StartOffset = 0.0f;
        float AppearDuration = 0.0f;
        float AppearScale = 0.0f;
        float AppearFade = 0.0f;
        float AppearOffset = 0.0f;
        eEase AppearEase = DefaultEase;
        float MoveDuration = 0.0f;
        float MoveScale = 0.0f;
        float MoveFade = 0.0f;
        float MoveOffset = 0.0f;
        eEase MoveEase = DefaultEase;
        float DisappearDuration = 0.0f;
        float DisappearScale = 0.0f;
        float DisappearFade = 0.0f;
        float DisappearOffset = 0.0f;
        eEase DisappearEase = DefaultEase;
    };

    /// Each pair is the least and the most.
    struct ParticleData
    {
        static void Describe(Fields<ParticleData>& i_Fields);

        int CountFor(float i_Amount) const;

        float ItemCost = 0.0f; ///< Coins to a particle.
        float MaxAmount = 0.0f;
        Vector2 ParticlesLifeTime{0.0f};
        Vector2 ParticlesSize{0.0f};
        Vector2 Speed{0.0f};
        float SpawnConeAngle = 0.0f;
        float SpawnConeRadius = 0.0f;
        Vector3 SpawnParticlesOffset = Zero;
        float SpawnDelay = 0.0f; ///< Unscaled seconds.
    };

    static void Describe(Fields<EarnMessageAnimData>& i_Fields);

    eAnimMode AnimMode = eAnimMode::SimpleText;
    SimpleTextAnimData SimpleTextAnimMode;
    float SizeMultiplier = 1.0f;
    bool IsSpawnParticles = false;
    ParticleData Particles;
};
}
