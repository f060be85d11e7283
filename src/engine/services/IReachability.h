#pragma once

#include "engine/core/Event.h"

/// Whether the outside services can be reached.
class IReachability
{
public:
    static IReachability& Get();

    virtual bool IsInternetAvailable() const = 0;

    /// The first finding, and then each change.
    Event<bool> StatusChanged;

protected:
    ~IReachability() = default;
};
