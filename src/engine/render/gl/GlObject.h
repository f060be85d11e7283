#pragma once

#include <cstddef>

/// A place in the bound buffer, as GL takes it where it would otherwise take a pointer to memory.
inline const void* BufferOffset(size_t i_Bytes)
{
    return reinterpret_cast<const void*>(i_Bytes); // NOLINT(performance-no-int-to-ptr): GL's own convention.
}

/// Owns one named GL object. Assets outlive contexts and exist without one, so the name counts only while the
/// context that made it is the live one.
class GlObject
{
public:
    enum class eKind
    {
        Buffer,
        Framebuffer,
        Program,
        Renderbuffer,
        Texture,
        VertexArray
    };

    explicit GlObject(eKind i_Kind) : m_Kind(i_Kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Release(); }

    /// Makes the object unless it exists. True when it is new and needs its contents.
    bool Create();
    void Release();
    bool Exists() const;
    unsigned Name() const { return m_Name; }

    /// Forgets every name made so far; called when their context goes.
    static void AbandonAll();

private:
    eKind m_Kind;
    unsigned m_Name = 0;
    unsigned m_Context = 0;
};
