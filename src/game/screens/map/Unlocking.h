/// Which scenes and levels the current character may enter. Worlds are decided by `User::isWorldOpen`.
///
/// A win by any character opens the way for all of them, but each shows only its own stars.
#pragma once

#include <vector>

namespace vuzido::Unlocking {

struct LevelAccess final {
    bool locked = false;
    int stars = 0;

    bool operator==(const LevelAccess&) const = default;
};

/// A scene opens when someone has won its first level, or when the character has finished the open scene before it.
bool isSceneOpen(int world, int scene);

/// The levels of a scene: open up to and including the first that nobody has won. Empty when there is no such scene.
std::vector<LevelAccess> levelsOf(int world, int scene);

} // namespace vuzido::Unlocking
