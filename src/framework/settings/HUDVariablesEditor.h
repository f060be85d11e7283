#pragma once

#include "engine/core/Object.h"
#include "framework/settings/LaterTypes.h"

namespace RavixSDK
{
class HUDVariableEditorBase
{
public:
    static void Describe(Fields<HUDVariableEditorBase>& i_Fields);

    bool IsUseCollectables = false;
    Handle<::AnimationData> AnimationData;
};

class HUDVariablesEditor : public HUDVariableEditorBase
{
};
}
