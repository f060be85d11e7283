/*
 * Pairs each field of a flash with the text key that stands for it in data.
 */
#include "framework/events/FlashParameters.h"

#include "engine/core/data/Fields.h"

void FlashParameters::Describe(Fields<FlashParameters>& i_Fields)
{
    // The keys are literals, so renaming a member doesn't change its key.
    i_Fields.Add("FlashInValue", &FlashParameters::FlashInValue)
        .Add("FlashInDuration", &FlashParameters::FlashInDuration)
        .Add("FlashInEase", &FlashParameters::FlashInEase)
        .Add("FlashDelay", &FlashParameters::FlashDelay)
        .Add("FlashOutDuration", &FlashParameters::FlashOutDuration)
        .Add("FlashOutEase", &FlashParameters::FlashOutEase);
}
