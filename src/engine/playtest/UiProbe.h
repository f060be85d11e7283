#pragma once

#include "engine/core/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

class SceneObject;

/// What a player could see and reach on the screen, without touching anything.
namespace UiProbe
{
/// Whether an active object has this name, or a component of this class.
bool IsOpen(std::string_view i_Screen);
/// The open ones whose names start with "Screen_", in hierarchy order.
std::vector<std::string> Screens();

/// The active UI object whose path ends in these names. Of several, the first that a finger can reach.
SceneObject* Find(std::string_view i_Path);

/// A screen point where a finger would land on the object: its middle, if that is free.
std::optional<Vector2> TapPoint(const SceneObject& i_Object);
/// What a finger on its middle would land on.
SceneObject* Cover(const SceneObject& i_Object);

/// A finger can reach it, and a handler is ready for the press.
bool IsTappable(const SceneObject& i_Object);
/// The tappable objects that handle presses themselves, in hierarchy order.
std::vector<SceneObject*> Tappables();
}
