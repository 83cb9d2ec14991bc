/// What landings are worth. One object follows the combo through a level.
#pragma once

#include <cstddef>

namespace vuzido {

class Scoring final {
public:
    struct Points final {
        int perPop = 0;
        int pops = 0;
        int walls = 0;
    };

    /// Counts a landing: one that destroys nothing earns nothing and breaks the combo.
    Points land(std::size_t destroyed, int wallRebounds);
    /// No combo multiplies a fall.
    static int fall(std::size_t fallen);

    /// The scoring landings in a row.
    int combo() const { return _combo; }

private:
    int _combo = 0;
};

} // namespace vuzido
