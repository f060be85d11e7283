/*
 * Folds its inputs into a running mean, so one borrowed buffer serves them all.
 */
#include "engine/animation/graph/MixerNode.h"

#include "engine/animation/graph/PoseContext.h"

void MixerNode::evaluate(PoseContext i_Context, Pose& o_Pose)
{
    Pose& other = i_Context.Borrow();
    float total = 0.0f;
    for (int i = 0; i < InputCount(); ++i)
    {
        const float weight = InputWeight(i);
        if (weight <= 0.0f)
            continue;
        const bool isFirst = total == 0.0f;
        total += weight;
        evaluateInput(i, i_Context, isFirst ? o_Pose : other);
        // Weights of 1, 1 and 2 blend by 1/2 and then 2/4, which leaves shares of 1/4, 1/4 and
        // 1/2.
        if (!isFirst)
            BlendPose(o_Pose, other, weight / total);
    }

    if (total == 0.0f)
        i_Context.Reset(o_Pose);
    else if (total < 1.0f)
    {
        i_Context.Reset(other);
        BlendPose(o_Pose, other, 1.0f - total);
    }
}
