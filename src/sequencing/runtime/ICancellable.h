#pragma once

namespace Ravix::Commands
{
/// A signal from outside that asks a run to stop.
class ICancellable
{
public:
    virtual ~ICancellable() = default;
    virtual bool IsCancelled() const = 0;
};
}
