#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Gradient.h"

#include <boost/describe/enum.hpp>

class RandomStream;

enum class eEmitterShape
{
    Sphere, ///< From inside the radius, outwards.
    Cone,   ///< From a disc, upwards and spreading by the angle.
    Circle, ///< From a ring round the up axis, outwards and raised by the angle.
    Box     ///< From inside the size, upwards.
};
BOOST_DESCRIBE_ENUM(eEmitterShape, Sphere, Cone, Circle, Box)

/// Where particles start and which way they fly, in the space of their system's object.
struct EmitterShape
{
    struct Launch
    {
        Vector3 Position;
        Vector3 Direction;
    };

    static void Describe(Fields<EmitterShape>& i_Fields);

    Launch Pick(RandomStream& o_Random) const;

    eEmitterShape Kind = eEmitterShape::Sphere;
    Vector3 Position = Zero;
    float Radius = 0.0f;
    float Angle = 25.0f;
    Vector3 Size = One;
};

struct ParticleBurst
{
    static void Describe(Fields<ParticleBurst>& i_Fields);

    float Time = 0.0f; ///< Seconds into each run.
    int Count = 10;
};

enum class eParticleFacing
{
    Camera,
    Velocity, ///< The picture's right points the way it flies.
    Ground
};
BOOST_DESCRIBE_ENUM(eParticleFacing, Camera, Velocity, Ground)

/// What a particle system emits. Each pair is the least and the most of a value that every particle picks for itself.
/// Lengths, speeds and gravity scale with the system's object.
struct ParticleSettings
{
    static void Describe(Fields<ParticleSettings>& i_Fields);

    float Duration = 1.0f; ///< Seconds of one run.
    bool IsLooping = false;
    bool IsUnscaled = false; ///< Runs on real time, through pauses and slow motion.
    bool IsLocal = false;    ///< Particles move with the object instead of staying in the world.
    int MaxParticles = 256;

    float Rate = 0.0f; ///< Particles a second.
    std::vector<ParticleBurst> Bursts;
    EmitterShape Shape;

    Vector2 Lifetime{1.0f};
    Vector2 Speed{1.0f};
    Vector2 Size{1.0f};
    Vector2 Proportions{1.0f}; ///< Not a range: multiplies the width and the height.
    Vector2 Rotation{0.0f};    ///< Degrees.
    Vector2 Spin{0.0f};        ///< Degrees a second.
    Vector2 Tumble{0.0f};      ///< Degrees a second of flipping over, like a coin.
    std::vector<Color> Colors; ///< Each particle takes one; white when there are none.

    float Gravity = 0.0f; ///< Downward acceleration.
    float Drag = 0.0f;    ///< Speed falls by a factor of e in 1 / Drag seconds.
    Curve SizeOverLife = Curve::Constant(1.0f);
    Gradient ColorOverLife;

    eParticleFacing Facing = eParticleFacing::Camera;
    float Stretch = 0.0f; ///< When facing by velocity: grows by the way it flies in this many seconds.
};
