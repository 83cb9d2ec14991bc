/// How well an automatic player plays.
#pragma once

namespace vuzido {

struct Skill final {
    /// From one shot to the next.
    double shotMs = 1000;
    /// The standard deviation of its aim, in degrees. Each rebound adds as much again: the guide ends at the wall.
    double aimError = 0;
    /// The chance that it gives no thought to the swap or the special before a shot, and the same for bank shots.
    double oversight = 0;
    /// How far it misjudges a shot's worth, in shots.
    double misjudgment = 0;
    /// It does not look at the board at all.
    bool blind = false;

    /// Quick and exact. It shows that a level can be won.
    static constexpr Skill expert() { return {}; }
    /// Somebody who knows the rules and plays for fun. The star thresholds are theirs.
    static constexpr Skill human() { return {.shotMs = 1800, .aimError = 1.2, .oversight = 0.4, .misjudgment = 1}; }
    static constexpr Skill random() { return {.blind = true}; }
};

} // namespace vuzido
