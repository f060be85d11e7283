#pragma once

#include <cstdint>

/// How often the calling thread has used `operator new`. Compare two readings.
uint64_t AllocationCount();
