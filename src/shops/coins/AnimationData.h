/*
 * Holds the settings for sending, receiving and announcing collectables, each in a dictionary
 * keyed by its own enum, plus one set of haptics shared by all kinds. Callers use the static
 * EntryFor overloads, where the enum's type selects the dictionary, and so need no pointer to the
 * asset.
 */
#pragma once

#include "engine/platform/Haptics.h"
#include "engine/scene/assets/Asset.h"
#include "framework/collections/SerializedDictionary.h"
#include "shops/coins/settings/EarnMessageAnimData.h"
#include "shops/coins/settings/ReceiveAnimData.h"
#include "shops/coins/settings/SendAnimData.h"

// Default doubles as the fallback key of the lookup, so each of these enums has to keep it. A new
// kind works without an entry of its own until it needs different numbers.
BOOST_DEFINE_ENUM_CLASS(eCollectableSendAnimType, Default, Level_Complete_Claim, Level_Complete_No_Thanks)
BOOST_DEFINE_ENUM_CLASS(eCollectableRecieveAnimType, Default)
BOOST_DEFINE_ENUM_CLASS(eCollectableEarnMessageAnimType, Default)

/// All the numbers of the coins' presentation.
class AnimationData : public Asset
{
public:
    using SendAnimData = RavixSDK::Collectable::SendAnimData;
    using ReceiveAnimData = RavixSDK::Collectable::ReceiveAnimData;
    using EarnMessageAnimData = RavixSDK::Collectable::EarnMessageAnimData;
    using SendAnimDataDictionary = SerializedDictionary<eCollectableSendAnimType, SendAnimData>;
    using ReceiveAnimDataDictionary = SerializedDictionary<eCollectableRecieveAnimType, ReceiveAnimData>;
    using EarnMessageAnimDataDictionary = SerializedDictionary<eCollectableEarnMessageAnimType, EarnMessageAnimData>;

    struct HapticData
    {
        static void Describe(Fields<HapticData>& i_Fields);

        bool IsPlayHapticOnReceive = true;
        HapticPreset ReceivedHaptics = HapticPreset::Selection;
        HapticPreset CompleteHaptics = HapticPreset::MediumImpact;
        float HapticCoolDown = 0.05f; ///< Seconds.
    };

    static void Describe(Fields<AnimationData>& i_Fields);

    /// From the game config's asset: the entry for the kind, else the `Default` one, else one that shows nothing.
    static SendAnimData EntryFor(eCollectableSendAnimType i_Type);
    static ReceiveAnimData EntryFor(eCollectableRecieveAnimType i_Type);
    static EarnMessageAnimData EntryFor(eCollectableEarnMessageAnimType i_Type);

    // An entry is used whole: its fields are not merged with those of the Default entry.
    SendAnimDataDictionary SendAnim;
    ReceiveAnimDataDictionary ReceiveAnim;
    EarnMessageAnimDataDictionary EarnMessageAnim;
    HapticData Haptics;
};
