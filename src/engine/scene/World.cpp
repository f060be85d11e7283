/*
 * Runs the game's frame loop and owns the systems that take part in it. `Step` fixes the order in
 * which phases, component hooks and routines follow each other, and `run` passes each phase to the
 * systems in the order of their first use. The destructor ends play, empties the scene and unloads
 * assets before it takes the systems down.
 */
#include "engine/scene/World.h"

#include "engine/core/Files.h"
#include "engine/core/math/Random.h"
#include "engine/scene/HookScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"

namespace
{
std::vector<std::pair<eStartUp, void (*)()>>& StartUps()
{
    // Local to the function, so that it exists by the first `AddStartUp`, even one made while
    // other globals are still being initialised.
    static std::vector<std::pair<eStartUp, void (*)()>> startUps;
    return startUps;
}
}

World::World(WorldOptions i_Options) : m_Options(std::move(i_Options))
{
    if (s_Current)
    {
        Log::Error("A world was made while another exists");
        std::abort();
    }
    // Set before the start-up functions run, because `Get` and `Options` go through it.
    s_Current = this;
    if (m_Options.ContentFolder.empty())
        m_Options.ContentFolder = Files::DefaultContentFolder();
    Random::Seed(m_Options.Seed);
    startUp(eStartUp::Registration);
}

World::~World()
{
    Quit();
    Get<Scene>().tearDown();
    Routines::StopAll();
    run(ePhase::Commit);
    Get<Resources>().unloadAll();
    WorldState::ResetAll();

    while (!m_Systems.empty())
    {
        // The last made goes first. `Forget` follows the destructor, so a `Get` of the same system
        // during it doesn't make a second one; any other system made meanwhile joins the list and
        // is ended by this loop too.
        SystemEntry last = std::move(m_Systems.back());
        m_Systems.pop_back();
        last.Instance.reset();
        last.Forget();
    }
    WorldState::ResetAll();
    s_Current = nullptr;
}

void World::Step(float i_Seconds, bool i_Draw)
{
    HookScheduler& hooks = Get<HookScheduler>();
    m_IsInFrame = true;
    Time::beginFrame(i_Seconds);

    run(ePhase::Input);
    hooks.RunFirstFrames();
    while (Time::nextFixedStep())
    {
        hooks.RunHook(eFrameHook::FixedStep);
        run(ePhase::Contacts);
    }
    hooks.RunHook(eFrameHook::Frame);
    Routines::Resume();
    run(ePhase::Tweens);
    run(ePhase::Animation);
    hooks.RunHook(eFrameHook::LateFrame);
    run(ePhase::Cameras);
    run(ePhase::Effects);
    run(ePhase::Layout);
    if (i_Draw)
        run(ePhase::Draw);

    m_IsInFrame = false;
    Get<Scene>().endFrame();
    run(ePhase::Commit);
}

void World::SetFocused(bool i_IsFocused)
{
    HookScheduler::Broadcast([=](Component& i_Component) { i_Component.OnAppFocus(i_IsFocused); });
}

void World::SetPaused(bool i_IsPaused)
{
    HookScheduler::Broadcast([=](Component& i_Component) { i_Component.OnAppPause(i_IsPaused); });
    run(ePhase::Commit); // A paused app may never get another frame.
}

void World::Quit()
{
    // The destructor calls this too, so the flag keeps the hook to one broadcast.
    if (!std::exchange(m_HasQuit, true))
        HookScheduler::Broadcast([](Component& i_Component) { i_Component.OnAppQuit(); });
}

bool World::AddStartUp(eStartUp i_When, void (*i_Function)())
{
    StartUps().emplace_back(i_When, i_Function);
    return true;
}

void World::RequestDebugPause()
{
    if (IsDebugBuild())
        DebugPauseRequested.Raise();
}

void World::startUp(eStartUp i_When)
{
    for (const auto& [when, function] : StartUps())
        if (when == i_When)
            function();
}

void World::run(ePhase i_Phase)
{
    // By index, as a system may call `Get` in `Run` and so grow the list; the newcomer still gets
    // this phase.
    for (size_t i = 0; i < m_Systems.size(); ++i)
        m_Systems[i].Instance->Run(i_Phase);
}
