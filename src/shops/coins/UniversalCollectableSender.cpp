/*
 * Moves its own rectangle to a point of the screen and launches a flight from there to the type's
 * default counter. Every send uses that one rectangle, so each call moves it.
 */
#include "shops/coins/UniversalCollectableSender.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace RavixSDK::Collectable
{
REGISTER_TYPE(UniversalCollectableSender);

void UniversalCollectableSender::Send(eCollectableType i_Type, int i_Amount, eCollectableSendAnimType i_AnimType,
                                      const Vector2& i_ScreenPosition, Callback<> i_OnComplete)
{
    RectTransform* start = GetRectTransform();
    // Anchored positions are in canvas units: pixel 540 at a scale factor of 1.5 becomes 360.
    // Without a canvas the rectangle stays where it was.
    if (const Canvas* canvas = start ? start->RootCanvas() : nullptr)
        start->SetAnchoredPosition(i_ScreenPosition * Math::SafeDivide(1.0f, canvas->ScaleFactor()));
    launch({.Type = i_Type,
            .Amount = i_Amount,
            .Start = start,
            .Settings = AnimationData::EntryFor(i_AnimType),
            .OnComplete = std::move(i_OnComplete)});
}
}
