/*
 * Shows a collectable amount in a text and can pop the icon beside it. SetRefs finds the parts by
 * name among the children, and SetCollectableValue writes through the text format before it starts
 * the pop. Parts that are not found stay null, and the writing and the pop are then skipped.
 */
#include "shops/coins/CollectableContainer.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/widgets/animators/Scaler.h"

using namespace RavixSDK;
using SelvorSDKSlim::Scaler;

REGISTER_TYPE(CollectableContainer);

namespace
{
// Lets hierarchies with either naming scheme work. The name is settled before T is considered, so
// the second one is tried only if no child bears the first.
template <class T>
T* FindByEitherName(const Transform* i_Parent, std::string_view i_Name, std::string_view i_OtherName)
{
    return FindDeepChild<T>(i_Parent, FindDeepChild(i_Parent, i_Name) ? i_Name : i_OtherName);
}
}

void CollectableContainer::Describe(Fields<CollectableContainer>& i_Fields)
{
    i_Fields.Add("m_CollectableText", &CollectableContainer::m_CollectableText)
        .Add("m_CollectableIcon", &CollectableContainer::m_CollectableIcon)
        .Add("m_MoveTarget", &CollectableContainer::m_MoveTarget)
        .Add("m_TextScaler", &CollectableContainer::m_TextScaler)
        .Add("m_IconScaler", &CollectableContainer::m_IconScaler)
        .Add("m_IsUseTextFormat", &CollectableContainer::m_IsUseTextFormat)
        .Add("m_IsHideBigNumber", &CollectableContainer::m_IsHideBigNumber);
}

void CollectableContainer::SetRefs()
{
    m_CollectableText = FindByEitherName<Text>(GetTransform(), "Collectable Text", "CoinText");
    m_CollectableIcon = FindByEitherName<RectTransform>(GetTransform(), "Collectable Icon", "CoinIcon");
    m_MoveTarget = FindByEitherName<RectTransform>(GetTransform(), "Collectable Move Target", "CoinMoveTarget");
    // The scalers sit on the text and icon objects themselves, so these lines must follow the
    // searches above.
    m_TextScaler = m_CollectableText ? m_CollectableText->GetComponent<Scaler>() : nullptr;
    m_IconScaler = m_CollectableIcon ? m_CollectableIcon->GetComponent<Scaler>() : nullptr;
}

void CollectableContainer::SetCollectableValue(int i_Value, bool i_Pop)
{
    // A balance below nothing, which only a damaged or edited save holds, is kept in the store but shows as nothing.
    m_TextFormat.Write(m_CollectableText, std::max(i_Value, 0), m_IsUseTextFormat, m_IsHideBigNumber);
    if (i_Pop)
        popAnim();
}

void CollectableContainer::popAnim()
{
    if (!m_IconScaler)
        return;
    // Stopped first so that a new value arriving during a pop starts the animation afresh.
    m_IconScaler->StopAnimation();
    m_IconScaler->StartAnimation();
}
