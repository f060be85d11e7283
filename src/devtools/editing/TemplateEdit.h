#pragma once

#include "engine/scene/SceneObject.h"

/// Remembers a template's tree, to write what has changed since into the data of its file: components' fields, objects
/// switched on or off, and objects added or removed. What comes from a placed template gets an override.
class TemplateEdit
{
public:
    explicit TemplateEdit(SceneObject& i_Object);

    void ApplyTo(Json& io_File) const;

private:
    void removeLostChildren(Json& io_File) const;
    void applyToComponents(Json& io_File) const;

    Handle<SceneObject> m_Object;
    std::string m_Name;
    bool m_WasActive;
    std::vector<std::pair<Handle<Component>, Json>> m_Components;
    std::vector<TemplateEdit> m_Children;
};
