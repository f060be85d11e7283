#pragma once

#include "presentation/cameras/TCameraComponent.h"
#include "presentation/shake/TransformShaker.h"

class CameraOffset;

namespace Ravix::Game::Cameras
{
/// Shakes one of the rig's views, which shows the pose that the shaker worked out a frame earlier.
class CameraShake : public TCameraComponent
{
public:
    static void Describe(Fields<CameraShake>& i_Fields);

    void OnStartUp() override;
    /// Ends the bursts; sustained shakes go on.
    void OnGameReset() override;
    void OnLateUpdate() override;

    void AddBurstShake(float i_Delay, float i_Duration, const TransformShake::ShakeEffect& i_Effect);
    void StopBurstShakes(float i_Delay, float i_Transition);
    void AddSustainShake(int i_Layer, float i_Delay, float i_Transition, const TransformShake::ShakeEffect& i_Effect);
    void RemoveSustainShake(int i_Layer, float i_Delay, float i_Transition);

private:
    void showPose() const;

    Handle<CameraOffset> m_Offset;
    Handle<Transform> m_Camera;
    TransformShaker m_Shaker;
};
}
