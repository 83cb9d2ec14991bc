/// The levels of one scene, which spread into a ring round the middle of the screen, clockwise from the top.
/// It lies at the origin of the screen.
#pragma once

#include "game/screens/map/SlotLevel.h"

namespace vuzido {

class LevelCircle final : public Sprite {
public:
    static constexpr double SPREAD_SECONDS = 0.75;

    LevelCircle(int world, int scene, Point start);

    const std::vector<Ref<SlotLevel>>& stars() const { return _stars; }
    /// Where a level's star comes to rest.
    Point placeOf(int level) const;

    /// An open level was touched.
    Signal<int> chosen;

private:
    std::vector<Ref<SlotLevel>> _stars;
};

} // namespace vuzido
