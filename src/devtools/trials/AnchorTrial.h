#pragma once

#include "engine/scene/Component.h"

/// Makes its rectangle fill one half of its parent.
class Test5 : public Component
{
public:
    static void Describe(Fields<Test5>& i_Fields);

    void RightSide() { fillHalf(0.5f); }
    void LeftSide() { fillHalf(0.0f); }

private:
    void fillHalf(float i_Left);
};
