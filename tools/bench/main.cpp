/// Measures speed and memory, and holds each figure against its budget.

#include "Figures.h"
#include "Measuring.h"

#include "platform/runtime/Strings.h"

#include <CLI/CLI.hpp>

namespace vuzido::bench {

namespace {

/// A measurement that yields two figures is made only once.
template <auto measure>
const auto& once() {
    // Each measure function given as the template argument has a static of its own, filled at the
    // first call. The cost therefore falls on the first figure that asks, and with --only nothing
    // unneeded is measured. If measure() throws, the static stays unset, so the next figure that
    // shares it measures again.
    static const auto result = measure();
    return result;
}

// One row of the table. The budget is inclusive: a value equal to it still passes. The decimals
// shape only the printed value, not the comparison. As measure is a plain function pointer, a
// lambda put there must capture nothing.
struct Figure {
    const char* name;
    const char* meaning;
    double budget;
    int decimals;
    double (*measure)();
};

/// The heap comes first: the static tables that an earlier game left behind would escape its count.
constexpr Figure FIGURES[] = {
    {"heap_level_mb", "the game's own heap in the heaviest of 200 levels, without textures", 25, 1,
     [] { return once<measureLevelHeap>().megabytes; }},
    {"heap_growth_percent", "from the 10th to the 200th level played, through the map", 1, 2,
     [] { return once<measureLevelHeap>().growthPercent; }},
    {"frame_cpu_ms", "the busiest frame of a 40-bubble pop on a full board, without the GL driver", 0.5, 3,
     [] { return once<measureBusiestFrame>().cpuMs; }},
    {"frame_draw_calls", "the most in any frame of that pop", 16, 0,
     [] { return 1.0 * once<measureBusiestFrame>().drawCalls; }},
    {"aim_frame_allocations", "heap allocations in a frame of steady aiming", 0, 0, measureAimAllocations},
    {"popup_open_ms", "the slowest popup, from its opening to its first frame, without the GL driver", 16, 1,
     measureSlowestPopupMs},
    {"launch_to_home_ms", "a first start on the desktop until home opens, the embedded server included", 600, 0,
     [] { return once<measureLaunches>().toHomeMs; }},
    {"quit_ms", "from closing the window as soon as home opens until the program has ended", 300, 0,
     [] { return once<measureLaunches>().quitMs; }},
    {"web_first_load_mb", "what a browser transfers before home is shown, music aside", 6, 2,
     measureFirstLoadMegabytes},
    {"trickle_version_ms", "a getversion beside 1,000 connections that trickle in requests, less its time alone", 100,
     1, measureVersionBesideSlowClientsMs},
    {"trickle_save_ms", "a save beside those 1,000 connections, less its time alone", 100, 1,
     measureSaveBesideSlowClientsMs},
    {"login_burst_save_ms", "a save beside 200 logins at once, less its time between such bursts", 50, 1,
     measureSaveBesideLoginsMs},
    {"login_burst_refused", "the logins refused of 200 at once, in the worst of 21 such bursts", 10, 0,
     measureLoginsRefusedInBurst},
    {"server_bodies_rss_mb", "the server's memory growth while 48 clients from 3 addresses post 8 MiB less a byte each",
     100, 1, [] { return measureServerMemory().bodiesGrowthMb; }},
    {"server_file_rss_mb", "its growth while 300 clients ask for the HD game atlas (3.6 MB) and never read it", 150, 1,
     [] { return measureServerMemory().filesGrowthMb; }},
    {"server_file_left_mb", "what of that growth is left 2 s after those clients have gone", 10, 1,
     [] { return measureServerMemory().filesLeftMb; }},
    {"crowded_version_ms", "the slowest of 21 getversions while a page holds 100 downloads from that address, unread",
     1000, 0, measureCrowdedVersionMs},
    {"slow_save_ms", "a save of 250 KB sent at 25 KB/s, from its first byte to its answer, which 10 s of it take",
     11000, 0, measureSlowSaveMs},
};

// Reads the table without calling any measure, so asking for help costs no measuring.
std::string describeFigures() {
    std::string text = "Figures, and their budgets:\n";
    for (const Figure& figure : FIGURES) {
        // The widths are minimums: the longest name, aim_frame_allocations, has 21 characters and
        // so keeps one space before its budget, while a longer text would push its row to the
        // right.
        text += fmt::format("  {:<22}{:>4}  {}\n", figure.name, figure.budget, figure.meaning);
    }
    return text + "Times are medians, and a megabyte is a million bytes. A figure over its budget fails the run.";
}

// Returns whether the figure held. A failed measurement counts as not held rather than ending the
// run, so the figures after it are still measured.
bool report(const Figure& figure) {
    try {
        const double value = figure.measure();
        fmt::print("{} {:.{}f}\n", figure.name, value, figure.decimals);
        // Standard output is usually buffered in full when it goes to a pipe or a file. The flush
        // shows each value before the next long measurement starts, and ahead of any complaint
        // about it on stderr.
        std::fflush(stdout);
        // The unrounded value is compared, so heap_growth_percent at 1.004 prints as 1.00 and is
        // still over its budget of 1.
        if (value > figure.budget) {
            fmt::print(stderr, "bench: {} is over its budget of {}\n", figure.name, figure.budget);
        }
        return value <= figure.budget;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "bench: cannot measure {}: {}\n", figure.name, problem.what());
        return false;
    }
}

// Without --only the text is empty, which every name holds, so all figures run. One that fails
// doesn't stop the others.
int run(const std::string& only) {
    int wanted = 0;
    int held = 0;
    for (const Figure& figure : FIGURES) {
        if (contains(figure.name, only)) {
            ++wanted;
            held += report(figure) ? 1 : 0;
        }
    }
    if (wanted == 0) {
        fmt::print(stderr, "bench: no figure's name holds \"{}\"\n", only);
    }
    // A filter that matches nothing must fail too, or a misspelt name would pass with 0 of 0 held.
    // With "heap" two figures are wanted; if one holds, 1 is not 2 and the exit code is 1.
    return wanted > 0 && held == wanted ? 0 : 1;
}

} // namespace

} // namespace vuzido::bench

int main(int argc, char** argv) {
    std::string only;
    CLI::App app("Measures speed and memory, and prints one \"name value\" line for each figure.", "bench");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("bench: {}\n", error.what()); });
    app.add_option("--only", only, "Only the figures whose name holds this text");
    // The flag writes straight into the namespace's variable, so parsing has to come before run().
    app.add_flag("--verbose", vuzido::bench::verbose, "Also list each frame, popup, launch, level and file");
    app.footer(vuzido::bench::describeFigures());
    // The macro returns from main on a parse error and after printing the help, so run() is
    // reached only with valid arguments.
    CLI11_PARSE(app, argc, argv);
    return vuzido::bench::run(only);
}
