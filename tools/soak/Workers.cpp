/*
 * Runs each job in a forked child and gathers its outcome. runJobs keeps a list of busy workers,
 * polls their pipes, and on the end of an output calls finish and frees the place for the next
 * job. The child shares no memory with the parent, so its tally comes back through a file.
 */
#include "soak/Workers.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Url.h"
#include "soak/Process.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <list>
#include <poll.h>
#include <unistd.h>

namespace vuzido::soak {

namespace {

/// Only a hang takes that long, even on a busy machine.
constexpr unsigned JOB_SECONDS = 15 * 60;

// The order of the members matters: the folder must exist before process forks, and goes only
// after the child has ended.
class Worker final {
    /// For all that the job makes, which a crash would otherwise leave behind.
    TemporaryFolder _folder;

public:
    Worker(const Job& given, std::uint64_t seed) : job(given), process([&] { return work(seed); }) {}

    Outcome finish() {
        Outcome outcome{process.wait(), process.output()};
        for (const auto& [name, count] : Form::decode(readFile(tallyFile()).value_or(""))) {
            outcome.tally[name] = toInt(count);
        }
        return outcome;
    }

    const Job& job;
    Process process;

private:
    std::string tallyFile() const { return _folder / "tally"; }

    int work(std::uint64_t seed) const {
        alarm(JOB_SECONDS);
        setenv("TMPDIR", _folder.path().c_str(), 1);
        Tally tally;
        int code = EXIT_SUCCESS;
        try {
            // Depends on the seed and the name alone, not on the job's place in the list.
            job.run(seed ^ fingerprint(job.name), tally);
        } catch (const std::exception& finding) {
            fmt::print("{}\n", finding.what());
            code = EXIT_FAILURE;
        }
        Form counts;
        for (const auto& [name, count] : tally) {
            counts.set(name, std::to_string(count));
        }
        // Also reached after a finding, so a failed job still reports what it had counted.
        _folder.write("tally", counts.encode());
        return code;
    }
};

} // namespace

// Needs at least one worker, or poll would wait for ever on nothing.
void runJobs(const std::vector<Job>& jobs, std::uint64_t seed, int workers,
             const std::function<void(const Job&, const Outcome&)>& onEnd) {
    // A list, because a Worker cannot be moved when another is erased.
    std::list<Worker> busy;
    for (auto next = jobs.begin(); next != jobs.end() || !busy.empty();) {
        while (next != jobs.end() && std::ssize(busy) < workers) {
            busy.emplace_back(*next++, seed);
        }
        std::vector<pollfd> outputs;
        for (const Worker& worker : busy) {
            outputs.push_back({worker.process.descriptor(), POLLIN});
        }
        poll(outputs.data(), outputs.size(), -1);

        auto worker = busy.begin();
        for (const pollfd& output : outputs) {
            // Any event counts, as a hang-up may come without POLLIN, and only the read then finds
            // the end.
            if (output.revents != 0 && !worker->process.read()) {
                onEnd(worker->job, worker->finish());
                worker = busy.erase(worker);
            } else {
                ++worker;
            }
        }
    }
}

} // namespace vuzido::soak
