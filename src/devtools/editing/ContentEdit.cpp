/*
 * Takes a snapshot of the content's data assets and templates when constructed, and on Save writes
 * what has changed since into their JSON files. A template is remembered as a TemplateEdit,
 * another asset as its whole saved fields. Save applies the differences to a parsed copy of each
 * file, and touches the file only if that copy ends up different.
 */
#include "devtools/editing/ContentEdit.h"

#include "devtools/editing/DataChange.h"
#include "devtools/editing/JsonText.h"
#include "devtools/editing/SavedFields.h"
#include "engine/core/Files.h"
#include "engine/scene/assets/Resources.h"
#include "engine/scene/assets/Template.h"

ContentEdit::ContentEdit()
{
    std::vector<Asset*> assets;
    for (const std::string& path : Resources::List(""))
        if (path.ends_with(".json"))
            assets.push_back(Resources::LoadFile(path));

    for (Asset* asset : assets)
    {
        // A null asset fails both tests and is left out, as is one whose class isn't registered.
        if (const auto* tree = dynamic_cast<Template*>(asset))
            m_Files.emplace_back(asset, TemplateEdit(*tree->Root()));
        else if (asset && SavedFields::ClassOf(*asset))
            m_Files.emplace_back(asset, SavedFields::Whole(*asset));
    }
}

std::vector<std::string> ContentEdit::Save() const
{
    std::vector<std::string> saved;
    for (const auto& [asset, before] : m_Files)
    {
        const std::string file = Resources::FullPath(asset->Path());
        const std::string text = Files::Read(file).value_or("");
        const Json source = Json::Parse(text).value_or(Json());
        Json edited = source;
        if (const auto* tree = std::get_if<TemplateEdit>(&before))
            tree->ApplyTo(edited);
        else
            DataChange{std::get<Json>(before), SavedFields::Whole(*asset), SavedFields::Brief(*asset)}.ApplyTo(edited);

        if (edited == source)
            continue;
        // Text that didn't parse left a null source, so it is logged as an error and not
        // overwritten.
        if (source.IsObject() && Files::Write(file, RewriteJson(text, edited)))
            Log::Info("Saved {}", saved.emplace_back(asset->Path()));
        else
            Log::Error("Can't save {}", asset->Path());
    }
    return saved;
}
