/*
 * Makes one fuzzing job for each reader, or none without a program. A job writes the reader's
 * samples out as the first corpus, runs the libFuzzer program on it in a Process, and tallies the
 * inputs it executed. A failure is thrown with the whole output as its text.
 */
#include "platform/runtime/Strings.h"
#include "soak/Job.h"
#include "soak/Process.h"
#include "soak/fuzz/Readers.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <unistd.h>

namespace vuzido::soak {

namespace {

constexpr int RUNS = 50'000, QUICK_RUNS = 500;

/// libFuzzer hardly ever stumbles on these by itself.
constexpr char DICTIONARY[] = R"("2147483647"
"-2147483648"
"99999999999999999999"
"1e308"
"-1e308"
"1e-320"
"NaN"
"-1"
"null"
"true"
"[]"
"{}"
",,"
"&#0;"
"&lt;"
"<![CDATA["
"]]>"
"\\u0000"
"\\ud800"
"%FF"
"%C0%AF"
"\x0d\x0a"
"Transfer-Encoding: chunked"
"Content-Length: "
"Connection: keep-alive"
"Expect: 100-continue"
"fginit2="
)";

// Returns only when execv fails, with -1. The arguments are taken by value because execv wants
// writable strings and a null pointer after the last.
int execute(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    return execv(pointers.front(), pointers.data());
}

void fuzz(const std::string& program, const Reader& reader, int runs, std::uint64_t seed, Tally& tally) {
    const TemporaryFolder folder;
    for (int number = 0; const std::string& sample : reader.samples()) {
        folder.write(fmt::format("corpus/{}", number++), sample);
    }
    // The seed is folded into 1 to 1000000000, as libFuzzer takes 0 for a request to pick one
    // itself: 2000000005 becomes 6.
    Process fuzzer([&] {
        // An input that fails is kept beside the program. Leaks are looked for once, at the end.
        return execute({program, fmt::format("--reader={}", reader.name), fmt::format("-runs={}", runs),
                        fmt::format("-seed={}", seed % 1'000'000'000 + 1), "-max_len=8192", "-timeout=30", "-reload=0",
                        "-detect_leaks=0", "-verbosity=0", "-print_funcs=0", "-print_final_stats=1",
                        "-dict=" + folder.write("dictionary", DICTIONARY),
                        fmt::format("-artifact_prefix={}-{}-", program, reader.name), folder / "corpus"});
    });
    const bool failed = !fuzzer.wait().empty();
    constexpr std::string_view EXECUTED = "stat::number_of_executed_units:";
    for (const std::string& line : split(fuzzer.output(), '\n')) {
        // A count of 500 for the reader levels is tallied as fuzzed_levels = 500, and this happens
        // before a failure is thrown.
        if (line.starts_with(EXECUTED)) {
            tally[fmt::format("fuzzed_{}", reader.name)] = toInt(line.substr(EXECUTED.size()));
        }
    }
    if (failed) {
        throw std::runtime_error(fuzzer.output());
    }
}

} // namespace

std::vector<Job> fuzzJobs(const Plan& plan, const std::string& program) {
    std::vector<Job> jobs;
    for (const Reader& reader : program.empty() ? std::span<const Reader>() : allReaders()) {
        // Copies the plan, the program and the reader, since the job runs after this function has
        // returned.
        jobs.push_back({fmt::format("fuzz/{}", reader.name), [=](std::uint64_t seed, Tally& tally) {
                            fuzz(program, reader, plan.quick ? QUICK_RUNS : RUNS, seed, tally);
                        }});
    }
    return jobs;
}

} // namespace vuzido::soak
