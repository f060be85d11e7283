#pragma once

#include "engine/core/data/WholeSave.h"

/// The authored data of a component, or of a data asset of a registered class.
namespace SavedFields
{
/// Null for any other object.
const TypeInfo* ClassOf(const Object& i_Object);

Json Whole(const Object& i_Object);
/// Without defaults, as a file would have it.
Json Brief(const Object& i_Object);
/// Meets the object and every record within it.
void Visit(const Object& i_Object, WholeSave::Visitor i_Visitor);
}
