#pragma once

#include "engine/scene/World.h"
#include "engine/scene/assets/Asset.h"

#include <map>

/// A file handed to an importer.
struct ImportSource
{
    /// Logs the one error that a damaged file gets; `return i_Source.Fail("...")`.
    std::nullptr_t Fail(std::string_view i_Problem) const;

    const std::string& Path; ///< Under the content folder.
    std::string Bytes;       ///< The importer may take them.
    Json Meta;               ///< From the sidecar "<file>.meta"; null without one.
};

using Importer = std::unique_ptr<Asset> (*)(ImportSource& i_Source);

/// Loads each file of the content folder once, and owns all assets until the world ends. A JSON file with a "$type" is
/// a data asset of that class, any other JSON file is a template, and the rest go to importers by their suffix.
class Resources final : public System
{
public:
    /// The folder that `Named` and `LoadAll` look in.
    static constexpr std::string_view Folder = "resources";

    /// `T` is an asset's class, or `SceneObject` or a component's class for a template. A file that is missing or
    /// damaged logs one error and gives null.
    template <class T>
    static T* Load(std::string_view i_Reference)
    {
        T* found = nullptr;
        const auto take = [&found](Object& i_Each) { return (found = dynamic_cast<T*>(&i_Each)) != nullptr; };
        if (const std::string problem = Resolve(i_Reference, typeid(T), take); !problem.empty())
            Log::Error("{}", problem);
        return found;
    }

    /// "resources/<name>.json"; null, with no error, when there is no such file.
    template <class T>
    static T* Named(std::string_view i_Name)
    {
        const std::string path = fmt::format("{}/{}.json", Folder, i_Name);
        return Exists(path) ? Load<T>(path) : nullptr;
    }

    /// The assets of a class that are in memory, oldest first.
    template <class T>
    static std::vector<T*> Loaded()
    {
        std::vector<T*> found;
        for (const auto& asset : World::Get<Resources>().m_Assets)
            if (T* match = dynamic_cast<T*>(asset.get()))
                found.push_back(match);
        return found;
    }

    /// Loads every file below the folder, and returns the assets of a class among them.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view i_Folder = Folder)
    {
        std::vector<T*> found;
        for (const std::string& path : List(i_Folder))
            if (T* match = dynamic_cast<T*>(LoadFile(path)))
                found.push_back(match);
        return found;
    }

    /// An asset with no file. It lasts until `Destroy`, or the world's end.
    template <class T, class... Args>
    static T* Create(Args&&... i_Args)
    {
        T* asset = static_cast<T*>(Adopt(std::make_unique<T>(std::forward<Args>(i_Args)...)));
        static_cast<Asset*>(asset)->OnCreated();
        return asset;
    }

    /// A deep copy of a registered asset's fields, named "...(Clone)"; it lasts as one from `Create` does.
    template <class T>
    static T* Clone(const T* i_Original)
    {
        return static_cast<T*>(clone(i_Original));
    }

    static bool Exists(std::string_view i_Path);
    /// The file's place on disk; empty for a path that leaves the content folder.
    static std::string FullPath(std::string_view i_Path);
    /// The loadable files below a folder of the content ("" for all), sorted.
    static std::vector<std::string> List(std::string_view i_Folder);

    /// `AT_PROGRAM_START(Resources::AddImporter(".png", ...))`. The longest matching suffix wins.
    static bool AddImporter(std::string_view i_Suffix, Importer i_Importer);

    // For the loaders and tools.
    static Asset* LoadFile(std::string_view i_Path);
    /// Returns the problem that is still to be reported, if any.
    static std::string Resolve(std::string_view i_Reference, const std::type_info& i_Wanted, ReferenceTaker i_Take);
    static bool IsFileReference(std::string_view i_Reference);
    /// With a path, later loads of that path give this asset.
    static Asset* Adopt(std::unique_ptr<Asset> i_Asset, const std::string& i_Path = {});
    /// Destroys an asset that has no file; false for any other.
    static bool Release(Asset& i_Asset);

private:
    friend class World;

    static Asset* clone(const Asset* i_Original);
    static Asset* import(const std::string& i_Path);
    void unloadAll();

    std::vector<std::unique_ptr<Asset>> m_Assets;
    std::map<std::string, Asset*, std::less<>> m_ByPath; ///< Null for a file that failed.
};
