#include "bake/support/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vuzido::bake {
namespace {

/// Shared by all loops, so that a loop within a job takes only the cores that the outer loop has left or given back.
std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claimCore() {
    if (idleCores-- > 0)
        return true;
    ++idleCores;
    return false;
}

} // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto runNext = [&] {
        const std::size_t index = next++;
        try {
            if (index < count)
                job(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return index < count;
    };
    const auto help = [&] {
        while (runNext()) {
        }
        ++idleCores;
    };

    std::vector<std::jthread> helpers;
    do {
        while (next + helpers.size() + 1 < count && claimCore())
            helpers.emplace_back(help);
    } while (runNext());
    ++idleCores;
    helpers.clear();
    --idleCores;

    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace vuzido::bake
