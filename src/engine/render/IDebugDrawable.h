#pragma once

/// A component with drawing aids for developers, which it shows through `DebugDraw`.
class IDebugDrawable
{
public:
    /// Late in each frame while debug drawing is on, which it never is outside a debug build.
    virtual void OnDrawDebug() const = 0;

protected:
    ~IDebugDrawable() = default;
};
