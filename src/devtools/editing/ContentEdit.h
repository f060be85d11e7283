#pragma once

#include "devtools/editing/TemplateEdit.h"
#include "engine/scene/assets/Asset.h"

#include <variant>

/// Loads every data asset and template of the content and remembers them, so that whatever a tool then changes in
/// memory can be saved.
class ContentEdit
{
public:
    ContentEdit();

    /// Writes the changes into their files, leaving the rest of each as it was, and returns the paths of those. A file
    /// that can't be written is an error in the log. Call it once.
    std::vector<std::string> Save() const;

private:
    /// A data asset's fields, or a template's tree.
    std::vector<std::pair<Handle<Asset>, std::variant<Json, TemplateEdit>>> m_Files;
};
