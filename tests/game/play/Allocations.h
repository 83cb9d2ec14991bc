/// Counts what this test program takes from the heap.
#pragma once

#include <cstddef>

namespace vuzido {

/// How many objects this thread has allocated so far.
std::size_t allocationCount();

} // namespace vuzido
