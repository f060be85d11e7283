#pragma once

#include "engine/ui/UiElement.h"

/// Nothing on its object or below it is seen or touched outside its rectangle, which should stay upright.
class RectClip : public UiElement
{
public:
    void Influence(const RectTransform& i_Rect, UiState& o_State) const override;
};
