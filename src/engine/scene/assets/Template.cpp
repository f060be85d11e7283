/*
 * Holds the tree and answers references into it: Offer picks the object, OfferObject tries it and
 * its components in order until the taker accepts one, and the base class gets what is left.
 */
#include "engine/scene/assets/Template.h"

#include "engine/scene/Component.h"

#include <algorithm>

SceneObject* Template::CreateRoot(std::string i_Name, const TypeInfo* i_TransformClass)
{
    m_Root.reset(SceneObject::make(std::move(i_Name), true, i_TransformClass));
    return Root();
}

SceneObject* Template::CopyRoot(const SceneObject& i_Original)
{
    m_Root.reset(i_Original.copy(nullptr, true));
    return Root();
}

bool Template::Offer(std::string_view i_Part, ReferenceTaker i_Take)
{
    // Without a root this is null, which OfferObject turns down.
    SceneObject* object = m_Root && !i_Part.empty() ? m_Root->FindDescendant(i_Part) : Root();
    return OfferObject(object, i_Take) || Asset::Offer(i_Part, i_Take);
}

bool Template::OfferObject(SceneObject* i_Object, ReferenceTaker i_Take)
{
    const auto take = [&](const std::unique_ptr<Component>& i_Component) { return i_Take(*i_Component); };
    return i_Object && (i_Take(*i_Object) || std::ranges::any_of(i_Object->Components(), take));
}
