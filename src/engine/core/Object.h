#pragma once

#include "engine/core/Handle.h"

#include <string>

struct TypeInfo;

/// Named in `static void Describe(Fields<T>&)`; the .cpp that defines it includes "engine/core/data/Fields.h".
template <class T>
class Fields;

/// Base of every class that content picks by name (`REGISTER_TYPE`): commands, conditions, components, assets.
class Authored
{
public:
    virtual ~Authored() = default;
};

/// Base of what the world owns and content can refer to: scene objects, components and assets.
class Object : public Tracked, public Authored
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;

    /// The name and the class: "Camera (SceneObject)".
    std::string ToString() const;

    /// Called by `ravix-edit validate` on everything in the content. Logs an error for what loads but can't work.
    virtual void OnValidate() {}
};
