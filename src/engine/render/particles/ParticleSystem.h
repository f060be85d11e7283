#pragma once

#include "engine/core/math/Random.h"
#include "engine/render/flat/FlatRenderer.h"
#include "engine/render/particles/ParticleSettings.h"

/// Emits, moves and shows particles. It has random numbers of its own, so effects never change how a game goes.
class ParticleSystem : public FlatRenderer
{
public:
    struct Particle
    {
        Vector3 Position;
        Vector3 Velocity;
        Color Tint;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float Spin;
        float Tumble;
    };

    static void Describe(Fields<ParticleSystem>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    /// Changes count from the next particle on.
    ParticleSettings& Settings() { return m_Settings; }

    /// These three act on the systems of the object's children too. Play starts a run from its beginning; Stop ends
    /// the emission and lets the particles live on; Clear removes them.
    void Play();
    void Stop();
    void Clear();

    /// Emitting, or with particles left.
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    std::span<const Particle> Particles() const { return m_Particles; }

protected:
    void Build(FlatMesh& o_Mesh, const View& i_View, Handle<Texture> i_Picture, const Color& i_Tint) override;

private:
    friend class ParticleStepper;

    void step();
    void start();
    void advanceRun(float i_Seconds);
    void moveParticles(float i_Seconds);
    void emit(int i_Count);
    bool isFamilyPlaying();
    float scale() const;

    ParticleSettings m_Settings;
    bool m_PlayOnEnabled = true;
    bool m_DestroyWhenDone = false; ///< Destroys its object once it and its children's systems have played.

    std::vector<Particle> m_Particles;
    RandomStream m_Random;
    bool m_IsEmitting = false;
    bool m_HasPlayed = false;
    bool m_IsRunNew = false;
    float m_RunTime = 0.0f;
    float m_OwedParticles = 0.0f; ///< The fraction that the rate has earned and not yet emitted.
};
