#pragma once

#include <cstdint>

namespace tarnline::drive {

/// How often the calling thread has used `new`. Under AddressSanitizer, every `malloc` counts.
int64_t AllocationCount();

}  // namespace tarnline::drive
