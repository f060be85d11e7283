/*
 * Looks up presentation settings by kind in the asset that the game config's HUD section points
 * to. The three EntryFor overloads differ only in the dictionary they pass to EntryOrDefault,
 * which holds the fallback rule.
 */
#include "shops/coins/AnimationData.h"

#include "framework/settings/GameConfig.h"

REGISTER_TYPE(AnimationData);

namespace
{
// The member pointer picks the dictionary, and the key type must have a Default value. The result
// is a copy, so callers may keep it and the last fallback can be a value built on the spot.
template <class Key, class Value>
Value EntryOrDefault(SerializedDictionary<Key, Value> AnimationData::*i_Entries, Key i_Key)
{
    // The order of the keys is the order of preference. With no asset set, the lookup goes
    // straight to the empty value.
    if (const AnimationData* data = RavixSDK::GameConfig::Instance()->HUD.AnimationData)
        for (const Key key : {i_Key, Key::Default})
            if (const Value* entry = (data->*i_Entries).Find(key))
                return *entry;
    return {};
}
}

void AnimationData::HapticData::Describe(Fields<HapticData>& i_Fields)
{
    i_Fields.Add("IsPlayHapticOnReceive", &HapticData::IsPlayHapticOnReceive)
        .Add("ReceivedHaptics", &HapticData::ReceivedHaptics)
        .Add("CompleteHaptics", &HapticData::CompleteHaptics)
        .Add("HapticCoolDown", &HapticData::HapticCoolDown);
}

void AnimationData::Describe(Fields<AnimationData>& i_Fields)
{
    i_Fields.Add("SendAnim", &AnimationData::SendAnim)
        .Add("ReceiveAnim", &AnimationData::ReceiveAnim)
        .Add("EarnMessageAnim", &AnimationData::EarnMessageAnim)
        .Add("Haptics", &AnimationData::Haptics);
}

AnimationData::SendAnimData AnimationData::EntryFor(eCollectableSendAnimType i_Type)
{
    return EntryOrDefault(&AnimationData::SendAnim, i_Type);
}

AnimationData::ReceiveAnimData AnimationData::EntryFor(eCollectableRecieveAnimType i_Type)
{
    return EntryOrDefault(&AnimationData::ReceiveAnim, i_Type);
}

AnimationData::EarnMessageAnimData AnimationData::EntryFor(eCollectableEarnMessageAnimType i_Type)
{
    return EntryOrDefault(&AnimationData::EarnMessageAnim, i_Type);
}
