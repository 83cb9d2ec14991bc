/// soak: the game under random input, a failing network, kills and damaged files. See docs/soak.md.

#include "soak/SanitizerOptions.h"
#include "soak/Workers.h"
#include "soak/monkey/Coverage.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <thread>

namespace vuzido::soak {

namespace {

struct Request {
    Plan plan;
    std::string only;
    std::uint64_t seed = 1;
    // The library may report 0 when it cannot tell the number of threads, so there is at least one
    // worker.
    int workers = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
};

/// The longest come first, so that the workers end together.
std::vector<Job> chooseJobs(const Request& request) {
    const Plan& plan = request.plan;
    std::vector<Job> chosen;
    for (const auto& run : {fuzzJobs(plan, VUZIDO_FUZZ_PROGRAM), killJobs(plan), monkeyJobs(plan), requestJobs(plan)}) {
        std::copy_if(run.begin(), run.end(), std::back_inserter(chosen), [&](const Job& job) {
            // The added slashes make the match end at a whole part of the name: monkey/1 chooses
            // monkey/1 but not monkey/17, and monkey chooses them all.
            return request.only.empty() || (job.name + '/').starts_with(request.only + '/');
        });
    }
    return chosen;
}

// A failed job always shows its output, a passed one only with --trace. The replay line repeats
// --quick, since that changes how much a job does.
void report(const Request& request, const Job& job, const Outcome& outcome) {
    if (!outcome.failure.empty()) {
        fmt::print(stderr, "{} failed ({}):\n{}Replay it with: ./run soak --seed {} --only {}{}\n\n", job.name,
                   outcome.failure, outcome.output, request.seed, job.name, request.plan.quick ? " --quick" : "");
    } else if (request.plan.trace) {
        fmt::print(stderr, "{}", outcome.output);
    }
}

// Returns 0 when all jobs passed, 1 when at least one failed and 2 when the filter left nothing to
// run.
int run(const Request& request) {
    const std::vector<Job> jobs = chooseJobs(request);
    if (jobs.empty()) {
        fmt::print(stderr, "soak: this build has no job \"{}\"\n", request.only);
        return 2;
    }

    Tally total;
    std::size_t ended = 0, failures = 0;
    // The callback changes the totals without a lock, so runJobs() must hand over one outcome at a
    // time.
    runJobs(jobs, request.seed, request.workers, [&](const Job& job, const Outcome& outcome) {
        report(request, job, outcome);
        failures += outcome.failure.empty() ? 0 : 1;
        for (const auto& [name, count] : outcome.tally) {
            total[name] += count;
        }
        if (constexpr std::size_t NOTICE_EVERY = 50; ++ended % NOTICE_EVERY == 0) {
            fmt::print(stderr, "==> {} of {} jobs\n", ended, jobs.size());
        }
    });

    // Has to wait for the summed tally: a screen counts as reached if a single job got there.
    Coverage::summarise(total);
    for (const auto& [name, count] : total) {
        // Counts go to the standard output, while failures and progress go to the error stream, so
        // the two can be separated.
        fmt::print("{} {}\n", name, count);
    }
    fmt::print("failures {}\n", failures);
    return failures == 0 ? 0 : 1;
}

} // namespace

} // namespace vuzido::soak

int main(int argc, char** argv) {
    vuzido::soak::Request request;
    CLI::App app("Runs the game under random input, a failing network, kills during saves and damaged files.", "soak");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("soak: {}\n", error.what()); });
    app.add_option("--only", request.only, "One run (monkey, requests, kills, fuzz), or one job such as monkey/17");
    app.add_option("--seed", request.seed, "What all chance follows from")->capture_default_str();
    app.add_option("--workers", request.workers, "Jobs at a time")->capture_default_str()->check(CLI::Range(1, 256));
    app.add_flag("--quick", request.plan.quick, "A slice of each run");
    app.add_flag("--trace", request.plan.trace, "Print every step");
    // Returns from main by itself on a bad option or a call for help, so no job starts then.
    CLI11_PARSE(app, argc, argv);
    return vuzido::soak::run(request);
}
