#pragma once

#include <functional>
#include <string>
#include <vector>

class Object;

/// An editor action bound to its object. It lasts until that object's data changes.
struct BoundAction
{
    /// "Debug.TestImpulse" in an asset; "Managers/Pools/PoolManager.Clear" below a scene object.
    std::string Name;
    std::function<void()> Run;
};

namespace EditorActions
{
/// Of a data asset, or of the components on and below a scene object, and of all the records that they hold.
std::vector<BoundAction> Of(Object& i_Object);

/// The one action with that name, or with that as the last parts of its name. Otherwise null, with an error logged.
const BoundAction* Choose(const std::vector<BoundAction>& i_Actions, std::string_view i_Name);
}
