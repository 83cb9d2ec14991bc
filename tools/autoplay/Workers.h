/// Plays several levels at once, each in a process of its own: the game is one to a process, and a crash then costs
/// only the level that caused it.
#pragma once

#include "driver/AutoPlayer.h"

namespace vuzido::autoplay {

using Games = std::vector<PlayedLevel>;

/// Runs `job` for every index below `count`, at most `workers` at a time. `report` is called in this process, in the
/// order of the indices, and gets no games from a job that threw or crashed.
void runInWorkers(std::size_t count, std::size_t workers, const std::function<Games(std::size_t)>& job,
                  const std::function<void(std::size_t, const Games&)>& report);

} // namespace vuzido::autoplay
