/// Spreads independent jobs over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace vuzido::bake {

/// Calls `job` with 0 to count - 1 and waits. If jobs throw, the failure of the lowest index is thrown on.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace vuzido::bake
