#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/ui/UiState.h"

class Canvas;
class RectTransform;

/// Answers false to skip all that lies below the rectangle. It must not change the hierarchy.
using RectVisitor = FunctionRef<bool(const RectTransform&, const UiState&)>;

/// Visits the active rectangles of a root canvas in drawing order, each with the state that holds for it. A plain
/// transform ends its branch.
void WalkCanvas(const Canvas& i_Canvas, RectVisitor i_Visit);
