#pragma once

#include "engine/render/IDebugDrawable.h"
#include "engine/scene/Component.h"
#include "fighters/combat/hitbox/HitBoxData.h"
#include "fighters/combat/hitbox/HitBoxShape.h"
#include "framework/helpers/UniqueID.h"
#include "presentation/trails/Trail.h"

/// The part of a limb or a weapon that finds what a strike touches, and leaves the swing's trail.
class HitBox : public Component, public IDebugDrawable
{
public:
    static void Describe(Fields<HitBox>& i_Fields);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override { m_Trail.Update(); }
    void OnDrawDebug() const override;

    int Id() const { return m_ID.Hash(); }

    void OnBegin(const Ravix::Game::Helpers::TrailData* i_Trail);
    /// This frame's sweep. The answer lasts until the next one.
    std::span<const HitBoxOutput> OnUpdate(int i_Predictions);
    void OnStop();

    bool CanUpdate = false; ///< True while it is enabled.

private:
    Ravix::Game::Helpers::UniqueID m_ID{HitBoxData::DefaultID};
    LayerMask m_LayerMask;
    std::unique_ptr<HitBoxShape> m_Shape = std::make_unique<HitBoxShapeSphere>();
    Ravix::Game::Helpers::Trail m_Trail;
};
