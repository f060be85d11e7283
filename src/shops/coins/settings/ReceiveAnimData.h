#pragma once

#include "engine/core/Enum.h"
#include "engine/tween/Ease.h"
#include "shops/coins/settings/IconSpread.h"

namespace RavixSDK::Collectable
{
/// The icons that burst out of a counter when its amount changes. They are decoration and carry no coins.
struct ReceiveAnimData
{
    enum class eAnimMode
    {
        Burst
    };
    BOOST_DESCRIBE_NESTED_ENUM(eAnimMode, Burst)

    enum class eShowMode
    {
        OnIncreaseAmount,
        OnDecreaseAmount,
        Both,
        None
    };
    BOOST_DESCRIBE_NESTED_ENUM(eShowMode, OnIncreaseAmount, OnDecreaseAmount, Both, None)

    struct BaseAnimData : IconStream
    {
        BaseAnimData() { MaxAmount = 15; }
    };

    struct BurstAnimData : BaseAnimData, BurstRing
    {
        static void Describe(Fields<BurstAnimData>& i_Fields);

        Vector2 BurstOffset{0.0f};
        float MoveDuration = 0.0f;
        eEase MoveEase = DefaultEase; ///< Eases the scale too.
        bool IsRotate = false;
        float RotateOffsetMax = 0.0f; ///< Degrees either way.
        eEase RotateEase = DefaultEase;
        bool IsScale = false;
        float FinalScale = 0.0f;
        eEase ScaleEase = DefaultEase;
        bool IsFade = false;
        float FinalFadeValue = 0.0f;
        eEase FinalEase = DefaultEase; ///< Of the fade and the turn.
    };

    static void Describe(Fields<ReceiveAnimData>& i_Fields);

    /// The part of a change that the show mode lets count towards the number of icons.
    int ShownPartOf(int i_Change) const;

    eAnimMode AnimMode = eAnimMode::Burst;
    eShowMode ShowMode = eShowMode::OnIncreaseAmount;
    bool IsPunchIconScale = true;
    BurstAnimData IncreaseAnimMode;
    BurstAnimData DecreaseAnimMode;
};
}
