/*
 * Sets anchors so that a rectangle covers half its parent's width.
 */
#include "devtools/trials/AnchorTrial.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/RectTransform.h"

REGISTER_TYPE(Test5);

void Test5::Describe(Fields<Test5>& i_Fields)
{
    i_Fields.Action("RightSide", &Test5::RightSide).Action("LeftSide", &Test5::LeftSide);
}

void Test5::fillHalf(float i_Left)
{
    if (auto* rect = GetComponent<RectTransform>())
    {
        // With i_Left 0.5 the anchors run from (0.5, 0) to (1, 1).
        rect->SetAnchors({{i_Left, 0.0f}, {i_Left + 0.5f, 1.0f}});
        rect->SetOffsets(Vector2(0.0f), Vector2(0.0f));
    }
}
