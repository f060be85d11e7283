#pragma once

#include <string>
#include <string_view>

/// Reads a model's JSON text in one pass that builds nothing, and gives the first reason to refuse it before it is
/// parsed: a budget of `GltfDocument` that it goes beyond, a glTF version other than 2.0, or a value that the game
/// reads of the wrong kind (`primitives` that isn't a list). Nothing when it passes, and for text that isn't JSON,
/// which is left to the parser to describe once it is known to be within the budgets.
std::string GltfOutlineProblem(std::string_view i_Json);
