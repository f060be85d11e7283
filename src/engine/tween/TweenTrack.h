#pragma once

#include "engine/tween/Tween.h"

/// What a tween changes.
class TweenTrack
{
public:
    virtual ~TweenTrack() = default;

    /// Called once, when the tween's delay ends.
    virtual void Begin([[maybe_unused]] bool i_IsRelative) {}
    /// The progress is eased, so it may leave 0 to 1; incremental loops go on past 1.
    virtual void Apply(float i_Progress) = 0;
    virtual void SetStart(const TweenValue&) {}
};
