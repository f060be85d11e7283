/*
 * Describes an object by name and run-time class; `typeid(*this)` sees the derived type.
 */
#include "engine/core/Object.h"

#include "engine/core/TypeName.h"

std::string Object::ToString() const
{
    return Name() + " (" + FullTypeName(typeid(*this)) + ")";
}
