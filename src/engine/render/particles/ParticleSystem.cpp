/*
 * Simulates particles on the CPU and turns each into a flat picture. In the Effects phase a
 * stepper calls step() on the enabled systems, which ages and moves the living particles, then
 * lets the run emit new ones, and may at last destroy the object. Build reads the same particles
 * to draw them. They are held in world space, or in the object's space when the settings are
 * local, so emit and Build apply the object's matrix in opposite cases.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/WorldLocal.h"
#include "engine/core/data/Fields.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"

namespace
{
/// Whatever its settings ask for, no system holds more.
constexpr int MostParticles = 10'000;

WorldLocal<RandomStream> s_Seeds;

template <class Visitor>
void VisitSystems(const SceneObject& i_Top, const Visitor& i_Visit)
{
    if (ParticleSystem* system = i_Top.GetComponent<ParticleSystem>())
        i_Visit(*system);
    for (const SceneObject* child : i_Top.Children())
        VisitSystems(*child, i_Visit);
}
}

/// Steps the enabled systems after all game code, so that an effect shows in the frame that started it.
class ParticleStepper final : public System
{
public:
    void Run(ePhase i_Phase) override
    {
        if (i_Phase == ePhase::Effects)
            for (ParticleSystem* system : Systems)
                system->step();
    }

    // OnEnabled and OnDisabled change this list, so neither may run while Run is looping over it.
    std::vector<ParticleSystem*> Systems;
};

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& i_Fields)
{
    i_Fields.Base<FlatRenderer>()
        .Add("m_Settings", &ParticleSystem::m_Settings)
        .Add("m_PlayOnEnabled", &ParticleSystem::m_PlayOnEnabled)
        .Add("m_DestroyWhenDone", &ParticleSystem::m_DestroyWhenDone);
}

void ParticleSystem::OnEnabled()
{
    FlatRenderer::OnEnabled();
    World::Get<ParticleStepper>().Systems.push_back(this);
    if (m_PlayOnEnabled)
        start();
}

void ParticleSystem::OnDisabled()
{
    FlatRenderer::OnDisabled();
    std::erase(World::Get<ParticleStepper>().Systems, this);
    // If m_HasPlayed stayed set, a re-enabled system that doesn't play at once and has
    // m_DestroyWhenDone would destroy its object on its first step.
    m_IsEmitting = m_HasPlayed = false;
    m_Particles.clear();
}

void ParticleSystem::step()
{
    const float seconds = m_Settings.IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, so new particles are first shown at their launch point with an
    // age of 0.
    moveParticles(seconds);
    if (m_IsEmitting)
        advanceRun(seconds);
    if (m_DestroyWhenDone && m_HasPlayed && !isFamilyPlaying())
        Destroy(GetSceneObject());
}

void ParticleSystem::Play()
{
    start();
    for (const SceneObject* child : GetSceneObject()->Children())
        VisitSystems(*child, [](ParticleSystem& o_System) { o_System.start(); });
}

void ParticleSystem::Stop()
{
    VisitSystems(*GetSceneObject(), [](ParticleSystem& o_System) { o_System.m_IsEmitting = false; });
}

void ParticleSystem::Clear()
{
    VisitSystems(*GetSceneObject(), [](ParticleSystem& o_System) { o_System.m_Particles.clear(); });
}

void ParticleSystem::start()
{
    m_Random = RandomStream(s_Seeds->NextBits());
    m_IsEmitting = m_HasPlayed = m_IsRunNew = true;
    m_RunTime = m_OwedParticles = 0.0f;
    // Room for as many as can be alive at once, so that emitting needs no memory: a loop may reach the limit, a single
    // run no more than it emits on top of those still alive.
    auto room = static_cast<float>(m_Settings.MaxParticles);
    if (!m_Settings.IsLooping)
    {
        float emitted = std::ceil(m_Settings.Rate * m_Settings.Duration);
        for (const ParticleBurst& burst : m_Settings.Bursts)
            emitted += static_cast<float>(burst.Count);
        // A rate of 10 over 1.5 seconds, one burst of 20 and 5 particles still alive need 15 + 20
        // + 5 = 40.
        room = std::min(room, static_cast<float>(m_Particles.size()) + emitted);
    }
    m_Particles.reserve(static_cast<std::size_t>(std::clamp(room, 0.0f, static_cast<float>(MostParticles))));
}

void ParticleSystem::advanceRun(float i_Seconds)
{
    const float from = m_RunTime;
    m_RunTime += i_Seconds;
    // The span runs from just after the last step up to and including this one, so no burst fires
    // twice in a run. With steps of 0.5, a burst at 0.5 fires in the first step only; m_IsRunNew
    // lets in one at 0.
    for (const ParticleBurst& burst : m_Settings.Bursts)
        if ((m_IsRunNew || burst.Time > from) && burst.Time <= m_RunTime)
            emit(burst.Count);

    const bool isOver = m_RunTime >= m_Settings.Duration;
    // The last step of a single run earns only for the time that was left: with a duration of 1, a
    // rate of 20 and a step of 0.25 from 0.9, that is 2 particles, not 5.
    m_OwedParticles += m_Settings.Rate * (isOver && !m_Settings.IsLooping ? m_Settings.Duration - from : i_Seconds);
    // At a rate of 10 and steps of 0.016 each step earns 0.16, so the seventh reaches 1.12, emits
    // one and keeps 0.12.
    const int count = Math::FloorToInt(m_OwedParticles);
    m_OwedParticles -= static_cast<float>(count);
    emit(count);

    m_IsRunNew = isOver;
    if (isOver)
    {
        // Time past the end is dropped, so even a very long step finishes one run at most.
        m_RunTime = 0.0f;
        m_IsEmitting = m_Settings.IsLooping;
    }
}

void ParticleSystem::moveParticles(float i_Seconds)
{
    if (m_Particles.empty())
        return;
    // Local particles get the object's scale from the matrix in Build, so scaling their fall here
    // would count it twice. Their down also turns with the object.
    const Vector3 fall = Down * (m_Settings.Gravity * i_Seconds * (m_Settings.IsLocal ? 1.0f : scale()));
    const float keptSpeed = std::exp(-m_Settings.Drag * i_Seconds);
    for (Particle& particle : m_Particles)
    {
        particle.Age += i_Seconds;
        particle.Velocity = particle.Velocity * keptSpeed + fall;
        particle.Position += particle.Velocity * i_Seconds;
    }
    std::erase_if(m_Particles, [](const Particle& i_Particle) { return i_Particle.Age >= i_Particle.Lifetime; });
}

void ParticleSystem::emit(int i_Count)
{
    const Matrix4 matrix = m_Settings.IsLocal ? Matrix4(1.0f) : GetTransform()->LocalToWorld();
    const std::vector<Color>& colors = m_Settings.Colors;
    const auto pick = [this](const Vector2& i_Range) { return Math::Lerp(i_Range.x, i_Range.y, m_Random.Value()); };
    const int most = std::min(m_Settings.MaxParticles, MostParticles);
    // Particles over the limit are dropped, not owed, as advanceRun has already taken them off.
    // The signed size lets a negative limit simply emit nothing.
    for (int i = 0; i < i_Count && std::ssize(m_Particles) < most; ++i)
    {
        const EmitterShape::Launch launch = m_Settings.Shape.Pick(m_Random);
        m_Particles.push_back(
            {.Position = TransformPoint(matrix, launch.Position),
             .Velocity = TransformVector(matrix, launch.Direction) * pick(m_Settings.Speed),
             .Tint = colors.empty() ? Color::White : colors[m_Random.Range(0, static_cast<int>(colors.size()))],
             .Age = 0.0f,
             .Lifetime = pick(m_Settings.Lifetime),
             .Size = pick(m_Settings.Size),
             .Rotation = pick(m_Settings.Rotation),
             .Spin = pick(m_Settings.Spin),
             .Tumble = pick(m_Settings.Tumble)});
    }
}

bool ParticleSystem::isFamilyPlaying()
{
    bool isPlaying = false;
    VisitSystems(*GetSceneObject(), [&](const ParticleSystem& i_System) { isPlaying |= i_System.IsPlaying(); });
    return isPlaying;
}

float ParticleSystem::scale() const
{
    return Length(Vector3(GetTransform()->LocalToWorld()[0]));
}

void ParticleSystem::Build(FlatMesh& o_Mesh, const View& i_View, Handle<Texture> i_Picture, const Color& i_Tint)
{
    const Matrix4 matrix = m_Settings.IsLocal ? GetTransform()->LocalToWorld() : Matrix4(1.0f);
    // The scale is needed in both spaces, because the matrix is applied to positions and
    // velocities but not to the picture's sides.
    const Vector2 halfProportions = m_Settings.Proportions * (0.5f * scale());
    const Quaternion plane = m_Settings.Facing == eParticleFacing::Ground ? AngleAxis(90.0f, Right) : i_View.Rotation;
    for (const Particle& particle : m_Particles)
    {
        const float life = Math::SafeDivide(particle.Age, particle.Lifetime, 1.0f);
        Vector2 halfSize = halfProportions * (particle.Size * m_Settings.SizeOverLife.Evaluate(life));
        // At 90 degrees a second the height is 0 after one second, edge on, and negative after
        // two, upside down.
        halfSize.y *= std::cos(particle.Tumble * particle.Age * Math::DegToRad);
        float angle = (particle.Rotation + particle.Spin * particle.Age) * Math::DegToRad;
        if (m_Settings.Facing == eParticleFacing::Velocity)
        {
            // Dropping the depth leaves the motion as seen on the picture's plane, so a particle
            // flying straight at the viewer hardly stretches. The angle found here replaces
            // Rotation and Spin.
            const Vector2 seenVelocity(Inverse(plane) * TransformVector(matrix, particle.Velocity));
            angle = std::atan2(seenVelocity.y, seenVelocity.x);
            halfSize.x += Length(seenVelocity) * m_Settings.Stretch * 0.5f;
        }
        const Vector3 right(std::cos(angle), std::sin(angle), 0.0f);
        o_Mesh.AddPicture(i_Picture, TransformPoint(matrix, particle.Position), plane * right * halfSize.x,
                          plane * Vector3(-right.y, right.x, 0.0f) * halfSize.y,
                          i_Tint * particle.Tint * m_Settings.ColorOverLife.Evaluate(life));
    }
}
