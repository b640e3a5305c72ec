#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for 0 to count - 1 on all cores, and then throws the first exception that any call threw.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
