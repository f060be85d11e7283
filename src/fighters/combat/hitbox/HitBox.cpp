/*
 * Ties a strike's collision shape and its trail to one scene object, so that they begin and stop
 * together. A swing goes from OnBegin through repeated OnUpdate calls to OnStop, and OnBegin sets
 * the pose from which the first sweep starts. A box without a shape still leaves its trail.
 */
#include "fighters/combat/hitbox/HitBox.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(HitBox);

void HitBox::Describe(Fields<HitBox>& i_Fields)
{
    i_Fields.Add("m_ID", &HitBox::m_ID)
        .Add("m_LayerMask", &HitBox::m_LayerMask)
        .Add("m_Shape", &HitBox::m_Shape)
        .Add("m_Trail", &HitBox::m_Trail);
}

void HitBox::OnCreated()
{
    m_Trail.OnCreated(GetTransform());
}

void HitBox::OnEnabled()
{
    CanUpdate = true;
    m_Trail.OnEnabled();
}

void HitBox::OnDisabled()
{
    CanUpdate = false;
    m_Trail.OnDisabled();
}

void HitBox::OnDrawDebug() const
{
    if (m_Shape)
        m_Shape->OnDrawDebug(*GetTransform());
    m_Trail.OnDrawDebug(*GetTransform());
}

void HitBox::OnBegin(const Ravix::Game::Helpers::TrailData* i_Trail)
{
    if (m_Shape)
        m_Shape->Start(*GetTransform());
    m_Trail.Start(i_Trail);
}

std::span<const HitBoxOutput> HitBox::OnUpdate(int i_Predictions)
{
    // A disabled box reports no hits, even in mid-swing.
    if (!CanUpdate || !m_Shape)
        return {};
    return m_Shape->Collect(*GetTransform(), m_LayerMask, i_Predictions);
}

void HitBox::OnStop()
{
    if (m_Shape)
        m_Shape->Stop(*GetTransform());
    m_Trail.Stop();
}
