/*
 * Shows progress through an image's fill amount and does nothing when no image is set.
 */
#include "framework/widgets/ProgressBar.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Image.h"

namespace Ravix::Game::UIs
{
REGISTER_TYPE(ProgressBar);

void ProgressBar::Describe(Fields<ProgressBar>& i_Fields)
{
    i_Fields.Add("InvertProgress", &ProgressBar::InvertProgress)
        .Add("ProgressBarImage", &ProgressBar::ProgressBarImage);
}

float ProgressBar::Value() const
{
    // This is the raw fill: with InvertProgress on, SetProgress(0.3) reads back as 0.7.
    return ProgressBarImage ? ProgressBarImage->FillAmount() : 0.0f;
}

void ProgressBar::SetProgress(float i_Progress)
{
    if (ProgressBarImage)
        ProgressBarImage->SetFillAmount(InvertProgress ? 1.0f - i_Progress : i_Progress);
}
}
