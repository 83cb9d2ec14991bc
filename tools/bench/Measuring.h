/// The instruments that the measurements share.
#pragma once

#include "platform/display/render/DrawList.h"

#include <fmt/core.h>

namespace vuzido {
class GameDriver;
}

namespace vuzido::bench {

constexpr double BYTES_PER_MEGABYTE = 1e6;

/// Whether note() prints.
inline bool verbose = false;

/// A line of detail on the error output, so that the standard output holds only figures.
template <class... Args>
void note(fmt::format_string<Args...> format, Args&&... args) {
    if (verbose) {
        fmt::print(stderr, "  {}\n", fmt::format(format, std::forward<Args>(args)...));
    }
}

/// The processor time of this thread, which other programs on the machine disturb far less than the time of day.
double cpuMs();
double median(std::vector<double> samples);

/// What a host does for a frame, short of the GL driver: one step, and the stage turned into a draw list.
const DrawList& runFrame(GameDriver& game);

} // namespace vuzido::bench
