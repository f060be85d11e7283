/*
 * Holds the HUD's collectable table and animation settings, keyed by collectable type.
 */
#pragma once

#include "framework/collections/SerializedDictionary.h"
#include "framework/settings/CollectableData.h"
#include "framework/settings/LaterTypes.h"

namespace RavixSDK
{
class HUDVariableEditorBase
{
public:
    using TypeCollectableDictionary = SerializedDictionary<eCollectableType, CollectableData>;

    static void Describe(Fields<HUDVariableEditorBase>& i_Fields);

    /* The dictionary key overrides any Type in the entry, so CollectableData::CurrentValue asks
       for the right collectable. */
    void OnAfterLoad()
    {
        for (auto& [type, data] : ColletableData)
            data.Type = type;
    }

    bool IsUseCollectables = false;
    TypeCollectableDictionary ColletableData;
    Handle<::AnimationData> AnimationData;
};

class HUDVariablesEditor : public HUDVariableEditorBase
{
};
}
