/*
 * Runs one authored pool. At editing time Prebake fills a holder with idle copies; at run time
 * Initialize builds the CopyPool and hands it those copies, so that it starts with them. Until
 * Initialize has run there is no pool, and a release only logs an error.
 */
#include "framework/pools/PoolItem.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"

namespace RavixSDK
{
void TPoolItem::Describe(Fields<TPoolItem>& i_Fields)
{
    i_Fields.Add("m_Size", &TPoolItem::m_Size)
        .Add("m_ResetPoolOnGameReset", &TPoolItem::m_ResetPoolOnGameReset)
        .Add("m_BakeType", &TPoolItem::m_BakeType)
        .Add("m_Holder", &TPoolItem::m_Holder)
        .Add("m_Template", &TPoolItem::m_Template)
        .Add("m_BakedItems", &TPoolItem::m_BakedItems);
}

std::string TPoolItem::HolderName() const
{
    constexpr std::string_view Prefix = "PI_";
    // The typeid of *this names the derived class, so PI_CoinUI yields CoinUI.
    const std::string name = ShortTypeName(typeid(*this));
    return name.starts_with(Prefix) ? name.substr(Prefix.size()) : name;
}

void TPoolItem::Initialize(SceneObject& i_Parent)
{
    m_Holder = &i_Parent;
    m_Pool = std::make_unique<CopyPool>(m_Template, i_Parent.GetTransform(), m_Size);
    if (m_BakeType == eBakeType::PreBake)
        for (SceneObject* item : m_BakedItems)
            m_Pool->Adopt(item);
}

void TPoolItem::ResetPool()
{
    if (m_Pool && m_ResetPoolOnGameReset)
        m_Pool->ReleaseActive();
}

void TPoolItem::Prebake(SceneObject& i_Parent)
{
    // Only drops the references. The objects themselves are destroyed by
    // CollectablePools::clearBaked, which its prebake calls first.
    Clean();
    // For the Runtime type the holder stays null, and CollectablePools::initialize makes one
    // later.
    if (m_BakeType != eBakeType::PreBake || m_Size <= 0)
        return;
    m_Holder = SceneObject::Create(HolderName(), i_Parent.GetTransform());
    // A size of 1500 bakes 1000 items, the most that the pool keeps idle; it would destroy the
    // rest on adopting them.
    for (int i = 0; m_Template && i < std::min(m_Size, CopyPool::DEFAULT_MAXSIZE); ++i)
        m_BakedItems.emplace_back(Scene::Copy(m_Template, m_Holder->GetTransform(), [i](SceneObject& i_Copy) {
            i_Copy.SetName(fmt::format("{} {}", i_Copy.Name(), i)); // References go by name.
            // Asleep until CopyPool::Get activates it.
            i_Copy.SetActive(false);
        }));
}

void TPoolItem::Clean()
{
    m_BakedItems.clear();
    m_Holder = nullptr;
}

void TPoolItem::release(SceneObject* i_Item)
{
    if (m_Pool)
        m_Pool->Release(i_Item);
    else
        Log::Error("{} is not Active", ShortTypeName(typeid(*this)));
}
}
