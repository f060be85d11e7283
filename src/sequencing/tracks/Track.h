#pragma once

#include "sequencing/tracks/Clip.h"

namespace Ravix::Tracks
{
class Sequence;

/// Starts, updates and completes its clips as a sequence's time passes over them.
class Track
{
public:
    virtual ~Track() = default;

    virtual void ForEachClip(FunctionRef<void(Clip&)> i_Visit) = 0;
    std::vector<Clip*> Clips();

    virtual void OnStart(Sequence& i_Sequence, const Args& i_Args);
    virtual void OnUpdate(Sequence& i_Sequence, const Args& i_Args);
    virtual void OnComplete(Sequence& i_Sequence, const Args& i_Args);
    virtual void OnCancel(Sequence& i_Sequence, const Args& i_Args);
};

/// A track of exactly one clip, authored as that clip.
template <class C>
class SingleClipTrack : public Track
{
public:
    explicit SingleClipTrack(C i_Clip = C()) : m_Clip(std::move(i_Clip)) {}

    C& AuthoredValue() { return m_Clip; }
    const C& GetClip() const { return m_Clip; }
    void ForEachClip(FunctionRef<void(Clip&)> i_Visit) override { i_Visit(m_Clip); }

private:
    C m_Clip;
};
}
