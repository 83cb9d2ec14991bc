#pragma once

/// One level. In `Config::WORLDS` it describes the level; in a character's progress only `id` and `stars` are used.

#include "game/data/CutSceneVO.h"

#include <string>
#include <vector>

namespace vuzido {

struct LevelVO final {
    static constexpr char CLEANER[] = "cleaner";
    static constexpr char COMPRESSOR[] = "compressor";

    int id = 0;
    /// Distance that a shot travels in a frame.
    double speed = 0;
    /// Anything but `COMPRESSOR` plays as a cleaner level.
    std::string type;
    /// Seconds between two steps of the descent.
    double downSpeed = 0;
    /// The scores that earn one, two and three stars.
    double threshold1 = 0;
    double threshold2 = 0;
    double threshold3 = 0;
    /// The layout: ten cell codes a row, top row first.
    std::string data;
    /// Percent chances of bomb, lightning, rainbow and time stop. Fewer than four means none.
    std::vector<double> specialRates;
    /// One a character, by character id; empty for a level without any.
    std::vector<CutSceneVO> cutScenes;
    int stars = 0;

    /// The stars that winning with this score earns.
    int starsFor(double score) const {
        return score >= threshold3 ? 3 : score >= threshold2 ? 2 : score >= threshold1 ? 1 : 0;
    }
};

} // namespace vuzido
