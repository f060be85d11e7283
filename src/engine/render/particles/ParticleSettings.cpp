/*
 * Lists the fields of the particle settings by name for the data system, and picks where a new
 * particle starts and which way it heads. Pick draws a different number of random values for each
 * kind of shape, so changing the kind shifts what the stream gives afterwards.
 */
#include "engine/render/particles/ParticleSettings.h"

#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"

void EmitterShape::Describe(Fields<EmitterShape>& i_Fields)
{
    i_Fields.Add("Kind", &EmitterShape::Kind)
        .Add("Position", &EmitterShape::Position)
        .Add("Radius", &EmitterShape::Radius)
        .Add("Angle", &EmitterShape::Angle)
        .Add("Size", &EmitterShape::Size);
}

EmitterShape::Launch EmitterShape::Pick(RandomStream& o_Random) const
{
    if (Kind == eEmitterShape::Box)
    {
        const Vector3 fraction{o_Random.Value(), o_Random.Value(), o_Random.Value()};
        // Taking away a half centres the box on Position: a fraction of 0.75 along a side of 4
        // lands 1 from the middle.
        return {Position + (fraction - 0.5f) * Size, Up};
    }
    if (Kind == eEmitterShape::Sphere)
    {
        const Vector3 outward = o_Random.OnUnitSphere();
        // Volume grows with the cube of the radius, so the cube root spreads points evenly instead
        // of crowding the centre: 0.125 gives half the radius.
        return {Position + outward * (Radius * std::cbrt(o_Random.Value())), outward};
    }
    const bool isCone = Kind == eEmitterShape::Cone;
    const Vector3 outward = AngleAxis(o_Random.Range(0.0f, 360.0f), Up) * Forward;
    // The square root does the same for the area of a cone's base: 0.25 gives half the radius.
    // Other kinds stay on the rim.
    const float spread = isCone ? std::sqrt(o_Random.Value()) : 1.0f;
    // Lean is measured from Up. A cone of 30 degrees leans 15 at half its radius and 30 at the
    // rim; for the other kinds, an Angle of 0 heads straight outward and 90 straight up.
    const float lean = (isCone ? Angle * spread : 90.0f - Angle) * Math::DegToRad;
    return {Position + outward * (Radius * spread), Up * std::cos(lean) + outward * std::sin(lean)};
}

void ParticleBurst::Describe(Fields<ParticleBurst>& i_Fields)
{
    i_Fields.Add("Time", &ParticleBurst::Time).Add("Count", &ParticleBurst::Count);
}

void ParticleSettings::Describe(Fields<ParticleSettings>& i_Fields)
{
    i_Fields.Add("Duration", &ParticleSettings::Duration)
        .Add("IsLooping", &ParticleSettings::IsLooping)
        .Add("IsUnscaled", &ParticleSettings::IsUnscaled)
        .Add("IsLocal", &ParticleSettings::IsLocal)
        .Add("MaxParticles", &ParticleSettings::MaxParticles)
        .Add("Rate", &ParticleSettings::Rate)
        .Add("Bursts", &ParticleSettings::Bursts)
        .Add("Shape", &ParticleSettings::Shape)
        .Add("Lifetime", &ParticleSettings::Lifetime)
        .Add("Speed", &ParticleSettings::Speed)
        .Add("Size", &ParticleSettings::Size)
        .Add("Proportions", &ParticleSettings::Proportions)
        .Add("Rotation", &ParticleSettings::Rotation)
        .Add("Spin", &ParticleSettings::Spin)
        .Add("Tumble", &ParticleSettings::Tumble)
        .Add("Colors", &ParticleSettings::Colors)
        .Add("Gravity", &ParticleSettings::Gravity)
        .Add("Drag", &ParticleSettings::Drag)
        .Add("SizeOverLife", &ParticleSettings::SizeOverLife)
        .Add("ColorOverLife", &ParticleSettings::ColorOverLife)
        .Add("Facing", &ParticleSettings::Facing)
        .Add("Stretch", &ParticleSettings::Stretch);
}
