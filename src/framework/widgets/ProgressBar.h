#pragma once

#include "engine/scene/Component.h"

class Image;

namespace Ravix::Game::UIs
{
/// A meter that is drawn by the fill of an image.
class ProgressBar : public Component
{
public:
    static void Describe(Fields<ProgressBar>& i_Fields);

    /// The image's fill, from 0 to 1.
    float Value() const;

    virtual void Open() { GetSceneObject()->SetActive(true); }
    virtual void Close() { GetSceneObject()->SetActive(false); }
    virtual void SetProgress(float i_Progress);

    bool InvertProgress = false;
    Handle<Image> ProgressBarImage;
};
}
