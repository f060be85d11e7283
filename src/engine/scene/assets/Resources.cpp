/*
 * Turns a path under the content folder into an asset, once. LoadFile claims the path, import
 * reads the file and takes the JSON route or a suffix's importer, and Adopt stores the result.
 * m_Assets owns the assets while m_ByPath only points at them, with null for a path that failed,
 * so a failure is logged once and not tried again. Resolve builds on this for references with a
 * part after "#".
 */
#include "engine/scene/assets/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/assets/ContentFile.h"
#include "engine/scene/assets/TemplateLoader.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
constexpr std::string_view JsonSuffix = ".json";

std::vector<std::pair<std::string_view, Importer>>& Importers()
{
    // A local static exists from the first call on, so importers can register at program start in
    // whatever order the source files are initialised.
    static std::vector<std::pair<std::string_view, Importer>> importers;
    return importers;
}

Importer ImporterFor(std::string_view i_Path)
{
    // Starts with an empty suffix and a null importer, which is also the answer when nothing
    // matches. With ".png" and ".mask.png" registered, "a.mask.png" gets the second; of equal
    // suffixes the first registered wins.
    std::pair<std::string_view, Importer> best;
    for (const auto& entry : Importers())
        if (i_Path.ends_with(entry.first) && entry.first.size() > best.first.size())
            best = entry;
    return best.second;
}

std::optional<Json> ParseJson(const std::string& i_Path, std::string_view i_Text)
{
    std::string error;
    std::optional<Json> json = Json::Parse(i_Text, &error);
    if (!json)
        Log::Error("{}: {}", i_Path, error);
    return json;
}

Asset* ImportJson(const ImportSource& i_Source)
{
    const std::optional<Json> json = ParseJson(i_Source.Path, i_Source.Bytes);
    if (!json)
        return nullptr;
    ContentFile file(i_Source.Path);
    const DataReader data(*json, file);
    return json->Find("$type") || json->Find("$base") ? file.LoadAsset(data, i_Source.Path)
                                                      : TemplateLoader(file).Load(data);
}
}

std::nullptr_t ImportSource::Fail(std::string_view i_Problem) const
{
    Log::Error("{}: {}", Path, i_Problem);
    return nullptr;
}

bool Resources::Exists(std::string_view i_Path)
{
    // With an error code, a path that can't be examined counts as absent instead of throwing. A
    // path in the map counts as existing even if its load failed.
    std::error_code error;
    return World::Get<Resources>().m_ByPath.contains(i_Path) || fs::is_regular_file(FullPath(i_Path), error);
}

std::string Resources::FullPath(std::string_view i_Path)
{
    const fs::path path(i_Path);
    // Compares whole path elements: "a/../b" is refused, but "a..b" is a plain name.
    if (path.is_absolute() || std::ranges::count(path, "..") > 0)
        return {};
    return World::Options().ContentFolder / path;
}

std::vector<std::string> Resources::List(std::string_view i_Folder)
{
    constexpr auto options = fs::directory_options::follow_directory_symlink;
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(FullPath(i_Folder), options, error))
        if (entry.is_regular_file(error) && IsFileReference(entry.path().native()))
            paths.push_back(entry.path().lexically_relative(World::Options().ContentFolder));
    // Directory order is unspecified, so sorting gives LoadAll the same load order everywhere.
    std::ranges::sort(paths);
    return paths;
}

bool Resources::AddImporter(std::string_view i_Suffix, Importer i_Importer)
{
    Importers().emplace_back(i_Suffix, i_Importer);
    return true;
}

Asset* Resources::LoadFile(std::string_view i_Path)
{
    // The entry goes in as null before the import, so a file that leads back to itself while
    // loading finds it and doesn't recurse. Map entries stay in place when nested loads insert
    // others, which keeps this one valid.
    const auto [entry, isNew] = World::Get<Resources>().m_ByPath.try_emplace(std::string(i_Path));
    if (isNew)
        entry->second = import(entry->first);
    return entry->second;
}

std::string Resources::Resolve(std::string_view i_Reference, const std::type_info& i_Wanted, ReferenceTaker i_Take)
{
    const std::string_view path = i_Reference.substr(0, i_Reference.find('#'));
    if (!Exists(path))
    {
        // From now on Exists is true and LoadFile gives null, so later references to the missing
        // file stay silent.
        World::Get<Resources>().m_ByPath.emplace(path, nullptr);
        return fmt::format("there is no file \"{}\"", path);
    }
    Asset* asset = LoadFile(path);
    // A null asset has had its error logged by the import. For "a.json#Lid" the part is "Lid"; for
    // "a.json" the start 7 is cut to the length 6, which gives an empty part.
    if (!asset || asset->Offer(i_Reference.substr(std::min(path.size() + 1, i_Reference.size())), i_Take))
        return {};
    return fmt::format("\"{}\" holds no {}", i_Reference, ShortTypeName(i_Wanted));
}

bool Resources::IsFileReference(std::string_view i_Reference)
{
    const std::string_view path = i_Reference.substr(0, i_Reference.find('#'));
    return path.ends_with(JsonSuffix) || ImporterFor(path);
}

Asset* Resources::Adopt(std::unique_ptr<Asset> i_Asset, const std::string& i_Path)
{
    Resources& self = World::Get<Resources>();
    if (!i_Path.empty())
    {
        const std::string file = fs::path(i_Path).filename();
        i_Asset->m_Path = i_Path;
        // Cut at the first dot: "ui/door.open.png" is named "door".
        i_Asset->m_Name = file.substr(0, file.find('.'));
        // Done here and not just in LoadFile, so that a template can be found by its path while it
        // is still being filled.
        self.m_ByPath[i_Path] = i_Asset.get();
    }
    return self.m_Assets.emplace_back(std::move(i_Asset)).get();
}

bool Resources::Release(Asset& i_Asset)
{
    auto& assets = World::Get<Resources>().m_Assets;
    const auto found = std::ranges::find(assets, &i_Asset, &std::unique_ptr<Asset>::get);
    if (found == assets.end() || !i_Asset.m_Path.empty())
        return false;
    // Taken out of the list before it is destroyed, so nothing that its destructor calls can meet
    // it there.
    const std::unique_ptr<Asset> released = std::move(*found);
    assets.erase(found);
    released->Untrack();
    return true;
}

Asset* Resources::clone(const Asset* i_Original)
{
    std::unique_ptr<Authored> made = i_Original ? CopyAuthored(*i_Original, {}) : nullptr;
    if (!made)
        return nullptr;
    Asset* copy = Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(made.release())));
    copy->m_Name = i_Original->m_Name + "(Clone)";
    copy->OnCreated();
    return copy;
}

Asset* Resources::import(const std::string& i_Path)
{
    std::optional<std::string> bytes = Files::Read(FullPath(i_Path));
    ImportSource source{i_Path, bytes ? std::move(*bytes) : std::string(), {}};
    if (!bytes)
        return source.Fail("can't be read");
    // Comes before the importers, so a suffix that ends in ".json" never reaches one. A template
    // is adopted by its own loader, not below.
    if (i_Path.ends_with(JsonSuffix))
        return ImportJson(source);

    const Importer importer = ImporterFor(i_Path);
    if (!importer)
        return source.Fail("is of no known kind");
    // A damaged sidecar logs its error, and the import goes on as if there were none.
    if (const auto meta = Files::Read(FullPath(i_Path + ".meta")))
        source.Meta = ParseJson(i_Path + ".meta", *meta).value_or(Json());
    std::unique_ptr<Asset> asset = importer(source);
    return asset ? Adopt(std::move(asset), i_Path) : nullptr;
}

void Resources::unloadAll()
{
    // The paths go first, so none is left pointing at a destroyed asset. The newest asset goes
    // first, and each leaves the list before its destructor runs.
    m_ByPath.clear();
    while (!m_Assets.empty())
    {
        const std::unique_ptr<Asset> last = std::move(m_Assets.back());
        m_Assets.pop_back();
        last->Untrack();
    }
}
