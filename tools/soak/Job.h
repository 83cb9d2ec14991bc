/// The soak is a list of jobs. Each runs in a process of its own, so that a crash, a leak or a hang is one job's
/// failure, and each follows from its name and the run's seed alone, so that it can be run again by itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vuzido::soak {

/// What was done, by the names of the closing lines.
using Tally = std::map<std::string, std::int64_t>;

struct Job {
    /// The run that it belongs to, a slash, and which part: "monkey/17".
    std::string name;
    /// Throws what it finds.
    std::function<void(std::uint64_t seed, Tally& tally)> run;
};

struct Plan {
    /// A slice that ends within a minute, also unoptimised.
    bool quick = false;
    /// Jobs print every step.
    bool trace = false;
};

std::vector<Job> monkeyJobs(const Plan& plan);
std::vector<Job> requestJobs(const Plan& plan);
std::vector<Job> killJobs(const Plan& plan);
/// `program` is the one that fuzz/main.cpp makes.
std::vector<Job> fuzzJobs(const Plan& plan, const std::string& program);

} // namespace vuzido::soak
