#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>
#include <vector>

/// The points of a frame at which systems run, in order.
enum class ePhase
{
    Input,    ///< Devices and pointer events. Then come the first-frame hooks.
    Contacts, ///< After each fixed step. Then come `OnFrame`, routines and delayed calls.
    Tweens,
    Animation, ///< Poses and root motion. Then comes `OnLateFrame`.
    Cameras,
    Effects, ///< Particles, sound, video.
    Layout,
    Draw,  ///< Only in frames that are drawn. Then comes deferred destruction.
    Commit ///< Also once more when the world ends.
};

/// A part of the engine with one instance in each world, made on first use by `World::Get`.
class System
{
public:
    virtual ~System() = default;
    virtual void Run(ePhase /*i_Phase*/) {}
};

struct WorldOptions
{
    std::string ContentFolder; ///< Empty for the shipped content.
    std::string DataFolder;    ///< Where progress is kept; empty to keep it in memory.
    uint64_t Seed = 1;
    bool IsDebugBuild = false;
    bool IsEditing = false; ///< A tool's world, in which the game is not running.
};

enum class eStartUp
{
    Registration, ///< As the world is made.
    BeforeFirstScene
};

/// One run of the game: its objects, assets, clocks and systems. There is one at a time, and nothing outlives it.
class World
{
public:
    explicit World(WorldOptions i_Options = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame, the given real time after the last.
    void Step(float i_Seconds, bool i_Draw = false);

    /// The host's notices; they reach every enabled component. The world's end implies `Quit`.
    void SetFocused(bool i_IsFocused);
    void SetPaused(bool i_IsPaused);
    void Quit();

    static World& Current() { return *s_Current; }
    static bool Exists() { return s_Current != nullptr; }
    static const WorldOptions& Options() { return s_Current->m_Options; }
    static bool IsDebugBuild() { return Options().IsDebugBuild; }
    static bool IsInFrame() { return s_Current->m_IsInFrame; }

    template <class S>
    static S& Get()
    {
        if (!s_System<S>)
        {
            s_System<S> = new S();
            s_Current->m_Systems.push_back({std::unique_ptr<System>(s_System<S>), [] { s_System<S> = nullptr; }});
        }
        return *s_System<S>;
    }

    /// Null until something has asked for it with `Get`.
    template <class S>
    static S* Find()
    {
        return s_System<S>;
    }

    /// `AT_PROGRAM_START(World::AddStartUp(...))` has the function called in every world.
    static bool AddStartUp(eStartUp i_When, void (*i_Function)());

    /// Raises `DebugPauseRequested` in a debug build, for a host to act on.
    static void RequestDebugPause();
    static inline StaticEvent<> DebugPauseRequested;

private:
    friend class Scene;

    struct SystemEntry
    {
        std::unique_ptr<System> Instance;
        void (*Forget)();
    };

    static void startUp(eStartUp i_When);
    void run(ePhase i_Phase);

    template <class S>
    static inline S* s_System = nullptr;
    static inline World* s_Current = nullptr;

    WorldOptions m_Options;
    std::vector<SystemEntry> m_Systems;
    bool m_IsInFrame = false;
    bool m_HasQuit = false;
};
