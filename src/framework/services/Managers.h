#pragma once

#include "framework/services/Singleton.h"

namespace RavixSDK
{
/// Marks the object under which the scene keeps its services.
class Managers : public Singleton<Managers>
{
};
}
