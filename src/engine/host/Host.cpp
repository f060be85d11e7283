/*
 * Builds a World, applies the options to the screen, locale and device, and runs frames on
 * request. Drawing, its statistics and screenshots each ask for the graphics device anew, and a
 * null one becomes false, 0 or an empty bitmap.
 */
#include "engine/host/Host.h"

#include "engine/core/text/Locale.h"
#include "engine/host/FrameDrawer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Scene.h"

Host::Host(const HostOptions& i_Options) : m_World(std::in_place, i_Options.World)
{
    Screen::SetSize(i_Options.Size.value_or(HostOptions::DefaultSize));
    Screen::SetSafeInsets({0.0f, 0.0f, 0.0f, float(i_Options.Notch)});
    if (i_Options.Dpi)
        Screen::SetDpi(*i_Options.Dpi);
    if (!i_Options.Locale.empty())
        Locale::Set(i_Options.Locale);
    Device::SetOffline(i_Options.IsOffline);
}

Host::~Host()
{
    // Members are destroyed after this body, so without the reset the world would outlive the
    // graphics device.
    m_World.reset();
    GraphicsDevice::Close();
}

bool Host::Start(std::string_view i_Scene)
{
    // The scene is not loaded when the store fails to open.
    return Store::Open() && Scene::Load(i_Scene);
}

bool Host::StepAndDraw(float i_Seconds)
{
    GraphicsDevice* device = GraphicsDevice::Require();
    if (!device)
        return false;
    // Set before the step, because FrameDrawer calls it during the step's draw phase. It replaces
    // any function set there earlier.
    World::Get<FrameDrawer>().Draw = [device] { device->DrawOffscreen(); };
    m_World->Step(i_Seconds, true);
    return true;
}

int Host::DrawCalls() const
{
    const GraphicsDevice* device = GraphicsDevice::Require();
    return device ? device->DrawCalls() : 0;
}

Bitmap Host::Screenshot()
{
    GraphicsDevice* device = GraphicsDevice::Require();
    return device ? device->Screenshot() : Bitmap();
}

bool Host::SaveScreenshot(const std::string& i_Path)
{
    const Bitmap picture = Screenshot();
    if (picture.IsEmpty())
        return false;
    const bool isSaved = picture.SavePng(i_Path);
    if (!isSaved)
        Log::Error("Can't write {}", i_Path);
    return isSaved;
}
