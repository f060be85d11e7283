#pragma once

#include "engine/core/Object.h"

namespace RavixSDK
{
struct AudioVariablesEditorBase
{
    static void Describe(Fields<AudioVariablesEditorBase>& i_Fields);
};

struct AudioVariablesEditor : AudioVariablesEditorBase
{
};
}
