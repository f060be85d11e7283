#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "framework/utils/GameEnums.h"

#include <initializer_list>

class AnimationClip;

namespace Ravix::Game::Utils::ProjectUtils
{
/// Multiplying by one of these removes that axis: `direction * NormalUp` lies on the ground plane.
inline constexpr Vector3 NormalUp{1.0f, 0.0f, 1.0f};
inline constexpr Vector3 NormalRight{0.0f, 1.0f, 1.0f};
inline constexpr Vector3 NormalForward{1.0f, 1.0f, 0.0f};

/// Snaps a normalised time to the nearest of a clip's frames, of which the first is at 0 and the last at 1.
float RoundToNearestFrame(float i_MaxFrames, float i_Value);
/// Whole frames at 30 a second; 0 for no clip.
int GetClipFrames(const AnimationClip* i_Clip);

/// Turns towards the target the shorter way, as a critically damped spring. The caller keeps the velocity, which
/// starts with all four parts 0.
Quaternion SmoothDamp(const Quaternion& i_Current, const Quaternion& i_Target, Quaternion& o_Velocity,
                      float i_SmoothTime, float i_DeltaTime);

/// Between x and y, both included.
float RandomValue(const Vector2& i_Range);

/// "9999", "12.34k", "123.5M", with the locale's decimal separator.
std::string FormatCompactNumber(int i_Number);
/// "#RRGGBB".
std::string ColorToHex(const Color& i_Color);

/// White for a value that has no colour.
Color GetUnlockMethodColor(Enums::eUnlockMethod i_Method);
Color GetRarityColor(Enums::eItemRarity i_Rarity);
Color GetStageTypeColor(Levels::eStageType i_Type);
Color GetCardTypeColor(Enums::eCardType i_Type);

Enums::eCardType GetCardType(Shops::FightCards::eTabType i_Type);

template <class T, class List = std::initializer_list<T>>
bool IsInState(const T& i_CheckState, const List& i_AllState)
{
    return std::ranges::find(i_AllState, i_CheckState) != std::ranges::end(i_AllState);
}
}
