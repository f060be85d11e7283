#include "engine/navigation/NavBakeFiles.h"

#include "engine/core/Files.h"
#include "engine/core/data/Codec.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/assets/Resources.h"

namespace
{
bool Write(const std::string& i_Path, const NavMeshData& i_Data)
{
    const Json saved = SaveAuthored(i_Data, [](const Object&) { return Json(); });
    if (Files::Write(Resources::FullPath(i_Path), saved.DumpPretty()))
        return true;
    Log::Error("{} could not be written", i_Path);
    return false;
}

bool BakeFile(const std::string& i_Path)
{
    const std::string dataPath = i_Path.substr(0, i_Path.rfind('.')) + ".nav.json";
    NavMeshData data;
    // The template refers to its data, so before the first bake it loads only if an empty file is there.
    if (!Resources::Exists(dataPath) && !Write(dataPath, data))
        return false;
    const auto* surface = Resources::Load<NavMeshSurface>(i_Path);
    return surface && surface->Bake(data) && Write(dataPath, data);
}

/// Read as plain JSON, so that only the templates to be baked are ever loaded.
bool HasSurface(const std::string& i_Path)
{
    if (!i_Path.ends_with(".json"))
        return false;
    const std::optional<Json> json = Json::Parse(Files::Read(Resources::FullPath(i_Path)).value_or(""));
    return json && json->Find("NavMeshSurface");
}
}

int BakeNavFiles(const std::string& i_Template)
{
    int baked = 0;
    for (const std::string& path : i_Template.empty() ? Resources::List("") : std::vector{i_Template})
    {
        if (HasSurface(path))
            baked += BakeFile(path);
        else if (!i_Template.empty())
            Log::Error("{} is not a template with a NavMeshSurface at its root", path);
    }
    return baked;
}
