/*
 * Turns the amount and settings of one screen element into a flight order and hands it to the base
 * class, which finds the counter and passes the order to the presenter. Set stores the amount and
 * writes it out; Send reads the stored amount, so Set comes first. The text is written in one
 * place, show, which serves Set and, when the text is to count down, the flight's launches as
 * well.
 */
#include "shops/coins/CollectableSender.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "shops/coins/CollectableUpdater.h"

namespace RavixSDK::Collectable
{
REGISTER_TYPE(CollectableSender);

void CollectableSender::Describe(Fields<CollectableSender>& i_Fields)
{
    i_Fields.Base<TCollectableSender>()
        .Add("m_CollectableText", &CollectableSender::m_CollectableText)
        .Add("m_CollectableIcon", &CollectableSender::m_CollectableIcon)
        .Add("m_CollectableType", &CollectableSender::m_CollectableType)
        .Add("m_AnimType", &CollectableSender::m_AnimType)
        .Add("m_IsOverrideTarget", &CollectableSender::m_IsOverrideTarget)
        .Add("m_OverrideTarget", &CollectableSender::m_OverrideTarget)
        .Add("m_IsOverrideAnimData", &CollectableSender::m_IsOverrideAnimData)
        .Add("m_OverrideAnimData", &CollectableSender::m_OverrideAnimData)
        .Add("m_IsDecreaseSendAmount", &CollectableSender::m_IsDecreaseSendAmount)
        .Add("m_IsUseTextFormat", &CollectableSender::m_IsUseTextFormat)
        .Add("m_isHideBigNumbers", &CollectableSender::m_isHideBigNumbers)
        .Add("m_CollectableAmount", &CollectableSender::m_CollectableAmount)
        .Action("sendTest", &CollectableSender::sendTest);
}

void CollectableSender::SetRefs()
{
    TCollectableSender::SetRefs();
    m_CollectableText = FindDeepChild<Text>(GetTransform(), "Collectable Text");
    m_CollectableIcon = FindDeepChild<RectTransform>(GetTransform(), "Collectable Icon");
}

void CollectableSender::Set(int i_Amount)
{
    m_CollectableAmount = i_Amount;
    show(i_Amount);
}

// Leaves m_CollectableAmount as it is, so a second Send without a new Set orders the same amount
// again, even if the text has counted down. When there is no override target, launch gets null and
// takes the default counter of the type.
void CollectableSender::Send(RectTransform* i_Start, Callback<> i_OnComplete, int i_Promised)
{
    launch({.Type = CollectableType(),
            .Amount = m_CollectableAmount,
            .Promised = i_Promised,
            .Start = i_Start,
            .Settings = m_IsOverrideAnimData ? m_OverrideAnimData : AnimationData::EntryFor(m_AnimType),
            .OnLaunched = m_IsDecreaseSendAmount ? Callback<int>(this, &CollectableSender::show) : nullptr,
            .OnComplete = std::move(i_OnComplete)},
           m_IsOverrideTarget ? m_OverrideTarget.Get() : nullptr);
}

void CollectableSender::show(int i_Amount)
{
    m_TextFormat.Write(m_CollectableText, i_Amount, m_IsUseTextFormat, m_isHideBigNumbers);
}

void CollectableSender::sendTest()
{
    // Landing icons credit the real balance, so the action does nothing while the scene is being
    // edited.
    if (!World::Options().IsEditing)
        Send();
}
}
