#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/assets/Asset.h"

/// A tree of scene objects that never wake, there to be copied. A reference to its file means its root, or one of the
/// root's components; "#Name" means a descendant.
class Template : public Asset
{
public:
    SceneObject* Root() const { return m_Root.get(); }

    /// Starts the tree; `SceneObject::Create` and `Instantiate` under it make further template objects.
    SceneObject* CreateRoot(std::string i_Name, const TypeInfo* i_TransformClass = nullptr);
    /// Starts the tree as a copy of another.
    SceneObject* CopyRoot(const SceneObject& i_Original);

    bool Offer(std::string_view i_Part, ReferenceTaker i_Take) override;
    /// Offers the object and then its components.
    static bool OfferObject(SceneObject* i_Object, ReferenceTaker i_Take);

private:
    friend class TemplateLoader;

    std::unique_ptr<SceneObject> m_Root;
    bool m_IsLoading = false;
};
