#pragma once

#include "engine/scene/Transform.h"
#include "sequencing/runtime/ICancellable.h"

namespace Ravix::Commands
{
/// Where a runner is put while it runs: in the world, or relative to `Parent`.
struct RunnerLocation
{
    Vector3 Position = Zero;
    Quaternion Rotation = Identity;
    Handle<Transform> Parent;
};

struct RunnerLocationNone : RunnerLocation
{
};

struct RunnerLocationLocation : RunnerLocation
{
    RunnerLocationLocation(const Vector3& i_Position, const Quaternion& i_Rotation)
        : RunnerLocation{i_Position, i_Rotation}
    {
    }
};

/// How a runner is picked for one run.
class RunnerConfig
{
public:
    static const RunnerConfig Default;

    /// The name is read only as a run picks its copy, before the run first waits, so it need last only until then; it
    /// is not copied, so that a run costs no memory for it.
    explicit RunnerConfig(std::string_view i_Name = {}, const RunnerLocation& i_Location = RunnerLocationNone(),
                          std::shared_ptr<ICancellable> i_Cancellable = nullptr)
        : m_Name(i_Name), m_Location(i_Location), m_Cancellable(std::move(i_Cancellable))
    {
    }

    std::string Name() const { return std::string(m_Name.empty() ? "Runner" : m_Name); }
    const RunnerLocation& Location() const { return m_Location; }
    const std::shared_ptr<ICancellable>& Cancellable() const { return m_Cancellable; }

private:
    std::string_view m_Name;
    RunnerLocation m_Location;
    std::shared_ptr<ICancellable> m_Cancellable;
};

inline const RunnerConfig RunnerConfig::Default{};
}
