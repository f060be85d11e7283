#pragma once

#include "engine/scene/assets/ContentFile.h"
#include "engine/scene/assets/Template.h"

/// Builds a template from its JSON in three passes: all objects and components, so that references can point anywhere
/// in the file; then their fields; then `OnEditorValidate`.
class TemplateLoader
{
public:
    explicit TemplateLoader(ContentFile& i_File) : m_File(i_File) {}

    Template* Load(const DataReader& i_Data);

private:
    /// A component with the data that is still to be loaded into it.
    struct Pending
    {
        Handle<Component> Target;
        const Json* Data;
        std::string Place;
    };

    /// Whether the object, or one above it, was to be placed from a template that could not be loaded. What the
    /// file says of that template's insides then finds nothing, and that template's own error has said why.
    bool standsIn(const SceneObject& i_Object) const;

    SceneObject* create(const Json& i_Data, SceneObject* i_Parent, const std::string& i_Name);
    const SceneObject* placedTemplate(const DataReader& i_Reference);
    void shape(SceneObject& io_Object, const Json& i_Data);
    void applyOverrides(SceneObject& io_Object, const DataReader& i_Overrides);
    void shapeComponents(SceneObject& io_Object, const DataReader& i_Data, const std::string& i_Class);

    ContentFile& m_File;
    Template* m_Template = nullptr;
    std::vector<Pending> m_Pending;
    std::vector<Handle<SceneObject>> m_StandIns;
};
