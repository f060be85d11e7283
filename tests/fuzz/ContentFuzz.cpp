/*
 * Feeds arbitrary JSON to the content loader as a file of the game. The seeds are the shipped
 * files plus one written-out sample of each class that can be created, and the same set serves as
 * donors when an input is mutated. A run builds a fresh world, loads the file and, if it is
 * accepted, validates, saves and copies what came out of it.
 */
#include "engine/core/data/RegisteredTypes.h"
#include "engine/core/data/WholeSave.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/ContentFile.h"
#include "engine/scene/assets/Resources.h"
#include "engine/scene/assets/Template.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/JsonMutation.h"

namespace
{
// JsonMutation.cpp puts this same name into its awkward values, so that a mutated file can refer
// to itself. Change both together.
constexpr std::string_view File = "Input.json";

/// Each class with all of its fields spelled out: a component as a template, anything else under its "$type".
std::vector<Json> EveryClass()
{
    const World world({.IsEditing = true});
    std::vector<Json> files;
    for (const TypeInfo* type : RegisteredTypes())
    {
        // A type without a factory can't be instantiated, so it gives no sample.
        if (!type->Create)
            continue;
        const std::unique_ptr<Authored> sample(type->Create());
        // The cast to void yields the start of the whole object, which may differ from the address
        // of its Authored base. References are written as null, as a lone sample has nothing to
        // point at.
        Json fields = WholeSave::Of(*type, dynamic_cast<void*>(sample.get()), [](const Object&) { return Json(); });
        const bool isComponent = dynamic_cast<Component*>(sample.get());
        files.push_back(isComponent ? Json().Set(type->Name, fields) : fields.Set("$type", type->Name));
    }
    return files;
}

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds = ShippedFiles(".json");
    for (const Json& file : EveryClass())
        seeds.push_back(file.Dump());
    return seeds;
}

std::optional<std::string> Mutate(std::string_view i_Input, std::mt19937& io_Dice)
{
    // Parsed once and kept for the process, since this runs for each mutation. A seed that isn't
    // valid JSON throws here.
    static const std::vector<Json> donors = [] {
        std::vector<Json> files;
        for (const std::string& seed : Seeds())
            files.push_back(Json::Parse(seed).value());
        return files;
    }();
    // One time in sixteen libFuzzer changes the raw bytes, which also yields text that is no
    // longer JSON.
    return io_Dice() % 16 == 0 ? std::nullopt : MutateJson(i_Input, io_Dice, donors);
}

/// The game's own components count on the services of the main scene. The engine's have no namespace.
bool StandsAlone(const Component* i_Component)
{
    return FullTypeName(typeid(*i_Component)).find("::") == std::string::npos;
}

/// Whatever loads can be validated, saved and copied, and the engine's components can run.
void Run(std::string_view i_Input)
{
    World world({.ContentFolder = ContentWith(File, i_Input)});
    Asset* asset = Resources::LoadFile(File);
    Require(asset || !LoggedErrors().empty(), "a file that is refused logs an error");
    if (!asset)
        return;

    const auto exercise = [](Object& i_Object, const SceneObject* i_Scope) {
        i_Object.OnValidate();
        SaveAuthored(i_Object, [=](const Object& i_Target) { return ContentFile::WriteReference(i_Target, i_Scope); });
    };
    if (const auto* source = dynamic_cast<Template*>(asset))
    {
        const std::vector<Component*> components = source->Root()->GetComponentsInChildren<Component>(true);
        for (Component* component : components)
            exercise(*component, component->GetSceneObject());
        // The copy is active only if each component in the template, inactive children included,
        // stands alone. A single one from a namespace keeps the whole copy inactive through the
        // steps below.
        Scene::Copy(source->Root(), nullptr,
                    [&](SceneObject& i_Copy) { i_Copy.SetActive(std::ranges::all_of(components, StandsAlone)); });
        world.Step(0.1f);
        world.Step(0.1f);
    }
    else
    {
        exercise(*asset, nullptr);
        Resources::Clone(asset);
    }
}
}

AT_PROGRAM_START(FuzzTarget::Add({"content", Seeds, Run, Mutate}));
