#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Transform.h"
#include "framework/time/TimescaleModes.h"
#include "framework/widgets/position/TweenType.h"

/// Moves a target between two positions, or wiggles it along a curve for each axis.
class PositionAnimation : public Component
{
public:
    enum class Modes
    {
        AtoB,
        AlongCurve,
        ToDestination ///< From wherever the target is.
    };
    BOOST_DESCRIBE_NESTED_ENUM(Modes, AtoB, AlongCurve, ToDestination)

    enum class Spaces
    {
        World,
        Local,
        RectTransform, ///< The anchored position.
        Self           ///< Offsets from the initial position, along the target's own axes.
    };
    BOOST_DESCRIBE_NESTED_ENUM(Spaces, World, Local, RectTransform, Self)

    struct PositionAnimationParameter
    {
        static void Describe(Fields<PositionAnimationParameter>& i_Fields);

        float DeltaTime() const;
        /// Everything but the target.
        void CopyTo(PositionAnimationParameter& o_Other) const;

        Handle<SceneObject> AnimatePositionTarget;
        Modes Mode = Modes::AtoB;
        Spaces Space = Spaces::World;
        TimescaleModes TimeMode = TimescaleModes::Scaled;
        bool RandomizeRemap = false; ///< Each play draws its bounds between these and their `Alt`.
        float AnimatePositionDuration = 0.2f;
        TweenType AnimatePositionTween{Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)};
        float RemapCurveZero = 0.0f;
        float RemapCurveZeroAlt = 0.0f;
        float RemapCurveOne = 1.0f;
        float RemapCurveOneAlt = 1.0f;
        bool AnimateX = false;
        bool AnimateY = false;
        bool AnimateZ = false;
        TweenType AnimatePositionTweenX{Curve({{0.0f, 0.0f}, {0.3f, 1.0f}, {0.6f, -1.0f}, {1.0f, 0.0f}})};
        TweenType AnimatePositionTweenY = AnimatePositionTweenX;
        TweenType AnimatePositionTweenZ = AnimatePositionTweenX;
        bool AllowAdditivePlays = false;
        bool RelativePosition = true;
        bool DeterminePositionsOnPlay = false;
        Vector3 InitialPosition = Zero;
        Vector3 DestinationPosition = One;
        Handle<Transform> InitialPositionTransform;
        Handle<Transform> DestinationPositionTransform;
    };

    static void Describe(Fields<PositionAnimation>& i_Fields);

    void Play();
    void Stop();
    void RestoreInitialValue();
    bool IsPlaying() const { return m_IsPlaying; }

    void OnEnabled() override;
    void OnDisabled() override { halt(); }

    bool Active = true;
    bool PlayOnEnable = false;

protected:
    virtual void setPositon(Transform& o_Target, const Vector3& i_Position);
    virtual void compueNewCurvePosition(Transform& o_Target, const Vector3& i_Initial, float i_Fraction,
                                        float i_Intensity);

private:
    Transform* target() const;
    Vector3 getPosition(const Transform& i_Transform) const;
    void determinePosition(const Transform& i_Target);
    void playCurve();
    /// Calls the step with the fraction of the duration that has passed, every frame and last with nothing.
    Routine run(std::function<void(Transform&, std::optional<float>)> i_Step);
    void playMove(const Vector3& i_From, const Vector3& i_To);
    void halt();

    PositionAnimationParameter m_Parameters;
    Vector3 m_WorkInitialPosition = Zero;
    Vector3 m_WorkDestinationPosition = Zero;
    float m_RemapCurveZero = 0.0f;
    float m_RemapCurveOne = 1.0f;
    bool m_IsDetermined = false;
    bool m_IsPlaying = false;
};

using PositionAnimationParameter = PositionAnimation::PositionAnimationParameter;
