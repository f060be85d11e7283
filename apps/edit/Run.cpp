/*
 * Lists or runs the editor actions of one asset or template, in one of two ways. Normally it works
 * on the loaded content inside a `ContentEdit` and saves afterwards. With `--live` it loads the
 * main scene, plays it, acts on the object in the game and plays on, without any `ContentEdit`.
 * Both ways end in `ListOrRun`, which also turns a subject that failed to load into a failure.
 */
#include "EditCommand.h"

#include "devtools/editing/ContentEdit.h"
#include "devtools/editing/EditorActions.h"
#include "engine/core/data/Fields.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"
#include "engine/scene/assets/Template.h"
#include "loadout/sheets/SheetImportUtils.h"

namespace
{
constexpr int LiveFrameRate = 60;
constexpr int LiveSeconds = 3; ///< Before the action, and again after it.

struct RunOptions
{
    std::string File;
    std::string Action;
    std::string Shot;
    std::string BaseUrl;
    bool IsLive = false;
} s_Options;

/// A data asset, or a template's root.
Object* LoadSubject()
{
    Asset* asset = Resources::Load<Asset>(s_Options.File);
    const auto* tree = dynamic_cast<Template*>(Resources::LoadFile(s_Options.File));
    // A template is itself not the subject: its root is, since the components with the actions
    // hang there.
    return tree ? static_cast<Object*>(tree->Root()) : asset;
}

bool ListOrRun(Object* i_Subject)
{
    if (!i_Subject)
        return false;
    const std::vector<BoundAction> actions = EditorActions::Of(*i_Subject);
    if (s_Options.Action.empty())
    {
        for (const BoundAction& action : actions)
            fmt::print("{}\n", action.Name);
        // Listing counts as success even if there are no actions.
        return true;
    }
    const BoundAction* action = EditorActions::Choose(actions, s_Options.Action);
    if (action)
        action->Run();
    return action != nullptr;
}

void Play(Host& io_Host)
{
    // 3 seconds at 60 frames a second make 180 steps of 1/60 second.
    for (int frame = 0; frame < LiveSeconds * LiveFrameRate; ++frame)
        io_Host.Step(1.0f / LiveFrameRate);
}

bool RunLive(Host& io_Host)
{
    if (!Scene::Load(Host::MainScene))
        return false;
    Handle<Object> subject = LoadSubject();
    if (const auto* tree = dynamic_cast<SceneObject*>(subject.Get()))
    {
        // The running game's own copy, if it has one.
        SceneObject* placed = Scene::FindObject(tree->Name());
        // A data asset skips this block and is acted on as loaded.
        subject = placed ? placed : Instantiate(tree);
    }
    Play(io_Host);
    // Fetched from the handle again, because the frames just played may have affected the object.
    if (!ListOrRun(subject.Get()))
        return false;
    Play(io_Host);
    return s_Options.Shot.empty() || io_Host.SaveScreenshot(s_Options.Shot);
}

bool Run()
{
    // Set ahead of the branch, so that an action that imports a sheet finds it either way.
    Ravix::Game::Utils::SheetImportUtils::SetBaseUrl(s_Options.BaseUrl);
    if (s_Options.IsLive)
        return RunLive(*EditCommand::RunningHost);
    const ContentEdit edit;
    if (Log::ErrorCount() > 0 || !ListOrRun(LoadSubject()))
        return false;
    edit.Save();
    return true;
}
}

AT_PROGRAM_START(EditCommand::Add(
    {"run",
     "List the editor actions of an asset or of a template's components, or run one and save what it changed",
     {{"FILE", "An asset or a template, by its path in the content", &s_Options.File, true},
      {"ACTION", "A name from the list, or the end of one", &s_Options.Action},
      {.Name = "--live", .Help = "Run it in the running game instead, and save nothing", .Flag = &s_Options.IsLive},
      {"--base-url", "For an action that imports a sheet: as for import-sheet", &s_Options.BaseUrl},
      {"--shot", "With --live: a PNG file for the screen as it is afterwards", &s_Options.Shot}},
     Run,
     &s_Options.IsLive}));
