#pragma once

class DrawQueue;

/// Something that has triangles to show; see Graphics::AddSource. It is asked only in frames that are drawn, so it
/// must change nothing that the game can notice.
class DrawSource
{
public:
    /// Called once for each camera.
    virtual void Submit(DrawQueue& /*o_Queue*/) {}

    /// Called after all cameras, for what lies over the whole screen. Positions are pixels from the bottom left.
    virtual void SubmitOverlay(DrawQueue& /*o_Queue*/) {}

protected:
    ~DrawSource() = default;
};
