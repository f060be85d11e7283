#include "sequencing/getters/TPropertyGet.h"

#include "engine/core/text/NumberFormat.h"

#include <fmt/format.h>

namespace Ravix::GetProperty
{
namespace
{
std::string Short(float i_Number)
{
    return FormatNumber(i_Number, "0.##");
}
}

std::string Label(const Vector3& i_Vector)
{
    return fmt::format("({}, {}, {})", Short(i_Vector.x), Short(i_Vector.y), Short(i_Vector.z));
}

std::string Label(const Vector2& i_Vector)
{
    return fmt::format("({}, {})", Short(i_Vector.x), Short(i_Vector.y));
}
}
