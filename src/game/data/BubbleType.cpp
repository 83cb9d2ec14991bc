/*
 * Draws launchable codes and looks up the colour that belongs to a code.
 */
#include "game/data/BubbleType.h"

#include "game/data/RandomManager.h"

#include <algorithm>

namespace vuzido::BubbleType {

char RANDOM(int colors) {
    return RandomManager::array(LAUNCHABLE, 0, std::clamp(colors, 1, static_cast<int>(LAUNCHABLE.size())));
}

Tint tint(char code) {
    // Rows follow the order of REGULAR: '3' is found at 2, the blue row.
    static constexpr Tint OF_REGULAR[] = {{255, 0, 0},     {255, 0, 255}, {0, 1, 255},  {255, 255, 0},
                                          {255, 255, 255}, {0, 255, 0},   {255, 128, 0}};
    return isRegular(code) ? OF_REGULAR[REGULAR.find(code)] : Tint{};
}

} // namespace vuzido::BubbleType
