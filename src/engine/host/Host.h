#pragma once

#include "engine/host/HostOptions.h"
#include "engine/render/texture/Bitmap.h"

/// A world with its screen, locale and store set up, on a clock that the caller steps. It starts GL only when first
/// asked to draw. `PlayInWindow` puts one behind a real window.
class Host
{
public:
    static constexpr std::string_view MainScene = "scenes/Main.json";

    explicit Host(const HostOptions& i_Options);
    ~Host();

    /// Opens the store and loads the first scene. False, with the reason logged, when the game can't start.
    [[nodiscard]] bool Start(std::string_view i_Scene = MainScene);

    World& GetWorld() { return *m_World; }

    /// Runs a frame without drawing it.
    void Step(float i_Seconds) { m_World->Step(i_Seconds); }
    /// Runs a frame and draws it off screen, to the last pixel, as a window would. False on a machine with no GL.
    [[nodiscard]] bool StepAndDraw(float i_Seconds);
    /// Of the latest frame that was drawn.
    int DrawCalls() const;

    /// The screen as the latest frame left it, with smooth edges. Empty, with an error logged, when there is no GL.
    Bitmap Screenshot();
    /// Logs an error when it fails.
    [[nodiscard]] bool SaveScreenshot(const std::string& i_Path);

private:
    std::optional<World> m_World;
};
