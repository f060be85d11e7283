#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/assets/Asset.h"

/// A JSON file of the content while it is loaded: resolves the references in it.
class ContentFile final : public LoadContext
{
public:
    explicit ContentFile(std::string i_Path) : m_Path(std::move(i_Path)) {}

    const std::string& File() const override { return m_Path; }
    void Resolve(const DataReader& i_Reference, const std::type_info& i_Wanted, ReferenceTaker i_Take) override;
    const Color* NamedColor(std::string_view i_Name) override;

    /// The object whose components are being loaded: names are looked for outwards from it. Within a stand-in for a
    /// template that could not be loaded, a name that finds nothing leaves its reference empty without an error.
    void SetScope(SceneObject* i_Object, bool i_IsStandIn = false)
    {
        m_Scope = i_Object;
        m_IsStandIn = i_IsStandIn;
    }

    /// A data asset: the file's own, given its path, or one written in place of a reference.
    Asset* LoadAsset(const DataReader& i_Data, const std::string& i_Path = {}, const TypeInfo* i_Class = nullptr);

    /// The reverse of `Resolve`, for a reference held by an asset or by a component of `i_Scope`.
    static Json WriteReference(const Object& i_Target, const SceneObject* i_Scope);

private:
    Asset* makeAsset(const DataReader& i_Data, const std::string& i_Path, const TypeInfo* i_Class);
    bool offerObjects(std::string_view i_Path, ReferenceTaker i_Take) const;

    std::string m_Path;
    SceneObject* m_Scope = nullptr;
    bool m_IsStandIn = false;
};
