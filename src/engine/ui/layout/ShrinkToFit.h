#pragma once

#include "engine/ui/UiElement.h"

/// Shrinks its object whole, about its pivot, where its top would reach above a share of its parent's height, so that
/// a panel that grows with its content leaves the rest of the screen free. It never grows it.
class ShrinkToFit : public UiElement
{
public:
    static void Describe(Fields<ShrinkToFit>& i_Fields);

    void Arrange(RectTransform& o_Rect) override;

private:
    float m_MostShare = 1.0f; ///< Of the parent's height, from its bottom, that the top may reach.
};
