#pragma once

#include <vector>

struct TypeInfo;

/// Every class that content can name, in the order of their names.
std::vector<const TypeInfo*> RegisteredTypes();
