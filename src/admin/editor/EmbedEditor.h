/// The editor's bubble pictures. Each is the first frame of the game's own clip, from the game's "common" atlas.
#pragma once

#include "game/data/BubbleType.h"
#include "platform/display/Sprite.h"

#include <array>

namespace vuzido::admin::EmbedEditor {

struct Bubble {
    char code;
    std::string_view name;
    std::string_view clip;
};

inline constexpr Bubble EMPTY{BubbleType::EMPTY, "Empty", ""};
inline constexpr Bubble BUBBLE_HEART{BubbleType::HEART, "Heart", "Love animation"};
inline constexpr Bubble BUBBLE_BUTTERFLY{BubbleType::BUTTERFLY, "Butterfly", "Butterfly animation"};
inline constexpr Bubble BUBBLE_DROP{BubbleType::DROP, "Drop", "Water animation"};
inline constexpr Bubble BUBBLE_STAR{BubbleType::STAR, "Star", "Star animation"};
inline constexpr Bubble BUBBLE_MOON{BubbleType::MOON, "Moon", "Moon animation"};
inline constexpr Bubble BUBBLE_LEAF{BubbleType::LEAF, "Leaf", "Earth animation"};
inline constexpr Bubble BUBBLE_CLOVER{BubbleType::CLOVER, "Flower", "Flower animation"};
inline constexpr Bubble BUBBLE_FIXED{BubbleType::FIXED, "Anchor", "fixed"};
inline constexpr Bubble BUBBLE_UNKNOWN{BubbleType::UNKNOWN, "Random colour", "bubbleUnknown0001"};
inline constexpr Bubble SPECIAL_FLAME{BubbleType::SPECIAL_FLAME, "Flame", "special/Fire_bubble"};
inline constexpr Bubble SPECIAL_FREEZE{BubbleType::SPECIAL_FREEZE, "Freeze", "special/Freeze_bubble"};
inline constexpr Bubble SPECIAL_MUSIC{BubbleType::SPECIAL_MUSIC, "Music", "special/Music blast bubble"};
inline constexpr Bubble SPECIAL_PAINT{BubbleType::SPECIAL_PAINT, "Paint", "special/Panda_Paint_bubble"};
inline constexpr Bubble SPECIAL_BOMB{BubbleType::SPECIAL_BOMB, "Bomb", "special/Explosion_Bubble"};
inline constexpr Bubble SPECIAL_RAINBOW{BubbleType::SPECIAL_RAINBOW, "Rainbow", "special/Rainbow bubble"};
inline constexpr Bubble SPECIAL_LIGHTNING{BubbleType::SPECIAL_LIGHTNING, "Lightning", "special/Lightning bubble"};
inline constexpr Bubble SPECIAL_TIME_STOP{BubbleType::SPECIAL_TIME_STOP, "Time stop", "special/TimeStopBubble"};
inline constexpr Bubble SPECIAL_LAVA{BubbleType::SPECIAL_LAVA, "Lava", "special/Lava Bubble"};
inline constexpr Bubble OBSTACLE_BLACK_WHITE{BubbleType::OBSTACLE_BLACK_WHITE, "Black and white",
                                             "obstacle/Black_and_White_Obstacle"};
inline constexpr Bubble OBSTACLE_ICE_CUBE{BubbleType::OBSTACLE_ICE_CUBE, "Ice cube", "obstacle/Obstacle_ice_cube"};
inline constexpr Bubble OBSTACLE_FIRE{BubbleType::OBSTACLE_FIRE, "Fire", "obstacle/Fire_Obstacle"};
inline constexpr Bubble OBSTACLE_GLASS{BubbleType::OBSTACLE_GLASS, "Glass", "obstacle/Glass_Obstacle"};
inline constexpr Bubble OBSTACLE_COUNTDOWN{BubbleType::OBSTACLE_COUNTDOWN, "Countdown", "obstacle/Countdown bubble"};

/// What a designer can paint with, in the palette's order.
inline constexpr std::array PALETTE{
    EMPTY,         BUBBLE_HEART,      BUBBLE_BUTTERFLY, BUBBLE_DROP,        BUBBLE_STAR,          BUBBLE_MOON,
    BUBBLE_LEAF,   BUBBLE_CLOVER,     BUBBLE_UNKNOWN,   SPECIAL_FLAME,      SPECIAL_FREEZE,       SPECIAL_MUSIC,
    SPECIAL_PAINT, SPECIAL_BOMB,      SPECIAL_RAINBOW,  SPECIAL_LIGHTNING,  SPECIAL_TIME_STOP,    SPECIAL_LAVA,
    OBSTACLE_FIRE, OBSTACLE_ICE_CUBE, OBSTACLE_GLASS,   OBSTACLE_COUNTDOWN, OBSTACLE_BLACK_WHITE, BUBBLE_FIXED,
};

/// Fetches the pictures. `onFailure` gets the path of the file that could not be read.
void load(const Owner& owner, Callback onLoaded, std::function<void(const std::string&)> onFailure);

/// Makes the code's picture, a cell wide, all that `target` holds. A code that the palette lacks shows as its letter,
/// a blank as a sign.
void buildBubble(Sprite& target, char32_t code);

} // namespace vuzido::admin::EmbedEditor
