"""Vectors and 3x3 rotations. Angles are degrees."""

import math

import numpy as np

X, Y, Z = np.eye(3)


def vec(*values):
    return np.array(values, float)


def length(v):
    return math.sqrt(v @ v)


def unit(v):
    return v / max(length(v), 1e-9)


def cross(a, b):
    return vec(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def across(v, axis):
    """The part of v that is square to a unit axis."""
    return v - axis * (v @ axis)


def mix(a, b, share):
    return a + (b - a) * share


def clamp(value, low=0.0, high=1.0):
    return min(max(value, low), high)


def smooth(u):
    u = clamp(u)
    return u * u * (3 - 2 * u)


def sin(angle):
    return math.sin(math.radians(angle))


def cos(angle):
    return math.cos(math.radians(angle))


def about(axis, angle):
    x, y, z = axis
    skew = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + sin(angle) * skew + (1 - cos(angle)) * skew @ skew


def euler(yaw, pitch=0.0, roll=0.0):
    """Positive yaw turns to the fighter's left, pitch bows forward, and roll leans to its right."""
    return about(Y, yaw) @ about(X, pitch) @ about(Z, roll)


def between(a, b):
    """The shortest rotation from one unit vector to another."""
    return about(unit(cross(a, b)), math.degrees(math.acos(clamp(a @ b, -1, 1))))


def quaternion(m):
    rows = np.array(
        [
            [1 + m[0, 0] - m[1, 1] - m[2, 2], m[0, 1] + m[1, 0], m[0, 2] + m[2, 0], m[2, 1] - m[1, 2]],
            [m[0, 1] + m[1, 0], 1 - m[0, 0] + m[1, 1] - m[2, 2], m[1, 2] + m[2, 1], m[0, 2] - m[2, 0]],
            [m[0, 2] + m[2, 0], m[1, 2] + m[2, 1], 1 - m[0, 0] - m[1, 1] + m[2, 2], m[1, 0] - m[0, 1]],
            [m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1], 1 + m[0, 0] + m[1, 1] + m[2, 2]],
        ]
    )
    return unit(rows[np.argmax(rows.diagonal())])


def matrix(q):
    x, y, z, w = q
    skew = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + 2 * w * skew + 2 * skew @ skew


def turn_towards(a, b, share):
    """The rotation a share of the short way from a to b."""
    q = quaternion(a.T @ b)
    return a @ matrix(unit(mix(vec(0, 0, 0, 1), q if q[3] >= 0 else -q, share)))


def nearest_on_segment(point, a, b):
    return mix(a, b, clamp((point - a) @ (b - a) / max((b - a) @ (b - a), 1e-9)))
