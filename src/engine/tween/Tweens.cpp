/*
 * Makes tweens and acts on groups of them. Makers that need a target end in Start, which takes a
 * new state from the player and gives it a track; sequences and delayed calls take a state
 * directly and have none. Plain values use ValueTrack, while turns and punches use PoseTrack,
 * which works out each pose from the one at the start. The group functions go through the player's
 * ForEach, which passes over tweens that are no longer live.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlayer.h"

namespace
{
/// Sets a part of a transform's pose to `pose(start, progress)`, where the start is that part as the tween began.
template <class Get, class Set, class Pose>
class PoseTrack final : public TweenTrack
{
public:
    PoseTrack(Transform* i_Target, Get i_Get, Set i_Set, Pose i_Pose)
        : m_Target(i_Target), m_Get(i_Get), m_Set(i_Set), m_Pose(i_Pose)
    {
    }

    // Runs when the delay ends, so the start is the pose at that moment and not when the tween was
    // made. The relative flag is ignored, as these poses are offsets already.
    void Begin(bool) override { m_Start = (m_Target->*m_Get)(); }
    // Written afresh from the start each time, so rounding does not build up, but another change
    // to the same part is overwritten.
    void Apply(float i_Progress) override { (m_Target->*m_Set)(m_Pose(m_Start, i_Progress)); }

private:
    Transform* m_Target; ///< The tween never calls a track whose target is gone.
    Get m_Get;
    Set m_Set;
    Pose m_Pose;
    // Held by value even where the getter returns a reference, or the start would move along with
    // the target.
    std::decay_t<std::invoke_result_t<Get, Transform*>> m_Start;
};

// Accepts a null target, for sequences and delayed calls without an owner. A negative length
// counts as zero.
TweenState& Add(const Tracked* i_Target, float i_Seconds)
{
    TweenState& tween = TweenPlayer::Get().Add();
    tween.Target = i_Target;
    tween.Duration = std::max(0.0f, i_Seconds);
    return tween;
}

template <class Get, class Set, class Pose>
Tween StartPose(Transform* i_Target, Get i_Get, Set i_Set, float i_Seconds, Pose i_Pose)
{
    return Tweens::Start(i_Target, i_Seconds,
                         std::make_unique<PoseTrack<Get, Set, Pose>>(i_Target, i_Get, i_Set, i_Pose));
}

Vector3 Offset(const Vector3& i_Start, const Vector3& i_By)
{
    return i_Start + i_By;
}

Quaternion Offset(const Quaternion& i_Start, const Vector3& i_Degrees)
{
    // On the right, the turn is about the object's own axes.
    return i_Start * FromEuler(i_Degrees);
}

template <class Get, class Set>
Tween Turn(Transform* i_Target, Get i_Get, Set i_Set, const Vector3& i_Degrees, float i_Seconds)
{
    return StartPose(i_Target, i_Get, i_Set, i_Seconds, [i_Degrees](const Quaternion& i_Start, float i_Progress) {
        // Scales the angles instead of blending two rotations, which would lose whole turns: 720
        // degrees at progress 0.25 is a turn of 180.
        return Offset(i_Start, i_Degrees * i_Progress);
    });
}

/// The share of a punch at a progress. Swings alternate in side; each is weaker and slower than the one before.
float PunchStrength(float i_Progress, int i_Swings, float i_Elasticity)
{
    const auto swings = static_cast<float>(i_Swings);
    const auto peak = [&](int i_Swing) {
        // The peak before the first swing and that of the last are zero, so the punch leaves from
        // rest and returns to it.
        if (i_Swing < 0 || i_Swing >= i_Swings - 1)
            return 0.0f;
        // Four swings at elasticity 0.5 have the peaks 1, -0.375, 0.5 and 0.
        return (1.0f - static_cast<float>(i_Swing) / swings) * (i_Swing % 2 == 0 ? 1.0f : -i_Elasticity);
    };

    // Swing n lasts n + 1 units of time.
    float time = Math::Clamp01(i_Progress) * swings * (swings + 1.0f) / 2.0f;
    // Four swings last 1 + 2 + 3 + 4 = 10 units. Progress 0.5 is time 5; taking off 1 and 2 leaves
    // swing 2 with 2 of its 3 units gone, on its way from peak 1 to peak 2.
    int swing = 0;
    while (time >= static_cast<float>(swing + 1))
        time -= static_cast<float>(++swing);
    return Math::Lerp(peak(swing - 1), peak(swing), EvaluateEase(eEase::OutQuad, time / static_cast<float>(swing + 1)));
}

template <class Get, class Set>
Tween Punch(Transform* i_Target, Get i_Get, Set i_Set, const Vector3& i_Punch, float i_Seconds, int i_Vibration,
            float i_Elasticity)
{
    // A vibration of 10 over 0.35 seconds gives 3 swings. With fewer than two, every peak would be
    // zero and nothing would move; the upper limit bounds the loop in PunchStrength.
    const int swings = Math::Clamp(Math::TruncateToInt(static_cast<float>(i_Vibration) * i_Seconds), 2, 1000);
    const auto pose = [=](const auto& i_Start, float i_Progress) {
        return Offset(i_Start, i_Punch * PunchStrength(i_Progress, swings, Math::Clamp01(i_Elasticity)));
    };
    // Each swing has its own easing, and another over the whole would distort their lengths.
    return StartPose(i_Target, i_Get, i_Set, i_Seconds, pose).SetEase(eEase::Linear);
}

// An unset id matches nothing, or it would pick out every tween that was given none. Nested tweens
// are left to their sequence.
bool HasId(const TweenState& i_Tween, const TweenId& i_Id)
{
    return !i_Tween.IsNested && i_Id != TweenId() && i_Tween.Id == i_Id;
}
}

namespace Tweens
{
Tween To(const Tracked* i_Target, std::function<TweenValue()> i_Get, std::function<void(const TweenValue&)> i_Set,
         const TweenValue& i_End, float i_Seconds)
{
    using Track = ValueTrack<std::function<TweenValue()>, std::function<void(const TweenValue&)>>;
    return Start(i_Target, i_Seconds, std::make_unique<Track>(std::move(i_Get), std::move(i_Set), i_End.Parts));
}

Tween Start(const Tracked* i_Target, float i_Seconds, std::unique_ptr<TweenTrack> i_Track)
{
    // Without a target no state is made, and the track is freed with the argument.
    if (!i_Target)
        return {};
    TweenState& tween = Add(i_Target, i_Seconds);
    tween.Track = std::move(i_Track);
    return Tween(&tween);
}

Tween Progress(const Tracked* i_Target, float i_Seconds, std::function<void(float)> i_Apply)
{
    // The number passed on is already eased, so an ease that overshoots takes it outside 0 to 1.
    return Value(i_Target, 0.0f, 1.0f, i_Seconds, std::move(i_Apply));
}

Tween Value(const Tracked* i_Target, float i_Start, float i_End, float i_Seconds, std::function<void(float)> i_Apply)
{
    // The getter returns the given start, so nothing is read from the target, which only limits
    // the tween's life.
    return To(
        i_Target, [i_Start] { return TweenValue(i_Start); },
        [apply = std::move(i_Apply)](const TweenValue& i_Value) { apply(i_Value.As<float>()); }, i_End, i_Seconds);
}

Tween Move(Transform* i_Target, const Vector3& i_End, float i_Seconds)
{
    return Property(i_Target, &Transform::Position, &Transform::SetPosition, i_End, i_Seconds);
}

Tween LocalMove(Transform* i_Target, const Vector3& i_End, float i_Seconds)
{
    return Property(i_Target, &Transform::LocalPosition, &Transform::SetLocalPosition, i_End, i_Seconds);
}

Tween Scale(Transform* i_Target, const Vector3& i_End, float i_Seconds)
{
    return Property(i_Target, &Transform::LocalScale, &Transform::SetLocalScale, i_End, i_Seconds);
}

Tween RotateBy(Transform* i_Target, const Vector3& i_Degrees, float i_Seconds)
{
    return Turn(i_Target, &Transform::Rotation, &Transform::SetRotation, i_Degrees, i_Seconds);
}

Tween LocalRotateBy(Transform* i_Target, const Vector3& i_Degrees, float i_Seconds)
{
    return Turn(i_Target, &Transform::LocalRotation, &Transform::SetLocalRotation, i_Degrees, i_Seconds);
}

Tween PunchPosition(Transform* i_Target, const Vector3& i_Punch, float i_Seconds, int i_Vibration, float i_Elasticity)
{
    return Punch(i_Target, &Transform::LocalPosition, &Transform::SetLocalPosition, i_Punch, i_Seconds, i_Vibration,
                 i_Elasticity);
}

Tween PunchRotation(Transform* i_Target, const Vector3& i_Degrees, float i_Seconds, int i_Vibration, float i_Elasticity)
{
    return Punch(i_Target, &Transform::LocalRotation, &Transform::SetLocalRotation, i_Degrees, i_Seconds, i_Vibration,
                 i_Elasticity);
}

Tween PunchScale(Transform* i_Target, const Vector3& i_Punch, float i_Seconds, int i_Vibration, float i_Elasticity)
{
    return Punch(i_Target, &Transform::LocalScale, &Transform::SetLocalScale, i_Punch, i_Seconds, i_Vibration,
                 i_Elasticity);
}

TweenSequence Sequence(const Tracked* i_Owner)
{
    // The length starts at zero and grows as AddItem puts items in. Linear easing lets them play
    // at their own pace.
    const TweenSequence sequence(&Add(i_Owner, 0.0f));
    sequence.SetEase(eEase::Linear);
    return sequence;
}

Tween DelayedCall(float i_Seconds, Callback<> i_Callback, eClock i_Clock)
{
    // With no track and no items, the duration is just the wait, and completion makes the call.
    return Tween(&Add(nullptr, i_Seconds)).SetClock(i_Clock).OnComplete(std::move(i_Callback));
}

void Kill(const TweenId& i_Id)
{
    TweenPlayer::Get().ForEach([&](TweenState& o_Tween) {
        if (HasId(o_Tween, i_Id))
            o_Tween.Kill();
    });
}

void Complete(const TweenId& i_Id)
{
    // OnComplete may make a tween with the same id. ForEach leaves it out, so it is not completed
    // in turn.
    TweenPlayer::Get().ForEach([&](TweenState& o_Tween) {
        if (HasId(o_Tween, i_Id))
            o_Tween.Complete();
    });
}

void KillOn(const Tracked* i_Target)
{
    TweenPlayer::Get().ForEach([&](TweenState& o_Tween) {
        // The null check spares tweens without an owner. Nested tweens on the target are killed
        // too, while a sequence with another owner plays on.
        if (i_Target && o_Tween.Target == i_Target)
            o_Tween.Kill();
    });
}

void KillAll(std::span<const int> i_SparedIds)
{
    TweenPlayer::Get().ForEach([&](TweenState& o_Tween) {
        const bool isSpared = std::ranges::any_of(i_SparedIds, [&](int i_Id) { return HasId(o_Tween, i_Id); });
        // Killing a sequence reaches its children, and a spared one must keep them, so nested
        // tweens are passed over.
        if (!isSpared && !o_Tween.IsNested)
            o_Tween.Kill();
    });
}

int Count()
{
    int count = 0;
    TweenPlayer::Get().ForEach([&](const TweenState& i_Tween) { count += !i_Tween.IsNested; });
    return count;
}

int Count(const TweenId& i_Id)
{
    int count = 0;
    TweenPlayer::Get().ForEach([&](const TweenState& i_Tween) { count += HasId(i_Tween, i_Id); });
    return count;
}
}
