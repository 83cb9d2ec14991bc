/// Runs jobs side by side, each in a process of its own.
#pragma once

#include "soak/Job.h"

namespace vuzido::soak {

struct Outcome {
    /// Empty when the job passed.
    std::string failure;
    std::string output;
    /// Empty after a crash.
    Tally tally;
};

/// Returns when all have ended. `onEnd` hears of each as it does.
void runJobs(const std::vector<Job>& jobs, std::uint64_t seed, int workers,
             const std::function<void(const Job&, const Outcome&)>& onEnd);

} // namespace vuzido::soak
