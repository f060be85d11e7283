#pragma once

#include <string>
#include <typeinfo>

/// With its namespaces: "RavixSDK::TimeManager".
std::string FullTypeName(const std::type_info& i_Type);

/// The class's own name: "TimeManager".
std::string ShortTypeName(const std::type_info& i_Type);
