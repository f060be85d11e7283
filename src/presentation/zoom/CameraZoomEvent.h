#pragma once

#include "framework/events/EventManager.h"
#include "framework/widgets/position/TweenType.h"

/// `For` zooms, holds and comes back; `Set` zooms and stays; `Reset` comes back.
BOOST_DEFINE_ENUM_CLASS(CameraZoomModes, For, Set, Reset)

/// Asks for a zoom without knowing the camera; `CameraZoom::ZoomParameters::Raise` fills it in. The arguments are the
/// mode, field of view, transition, duration, channel, unscaled time, stop, relative, restore, and a curve or null.
using CameraZoomEvent = Ravix::Game::Managers::HubEvent<struct CameraZoomTag, CameraZoomModes, float, float, float, int,
                                                        bool, bool, bool, bool, const TweenType*>;
