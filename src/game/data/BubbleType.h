#pragma once

/// The one-character codes of board cells and level layouts, and the groups that they fall into.
/// A group is a string of codes, whose order matters wherever one is drawn from it.

#include <string_view>

namespace vuzido::BubbleType {

inline constexpr char EMPTY = '0';

inline constexpr char HEART = '1';
inline constexpr char BUTTERFLY = '2';
inline constexpr char DROP = '3';
inline constexpr char STAR = '4';
inline constexpr char MOON = '5';
inline constexpr char LEAF = '6';
inline constexpr char CLOVER = '7';

/// An anchor: it holds up what hangs from it, as the ceiling does.
inline constexpr char FIXED = '8';
/// In a layout: any of the seven colours.
inline constexpr char UNKNOWN = '?';
/// In a layout: any of the first few colours.
inline constexpr char RANDOM_COLOR = 'X';

inline constexpr char SPECIAL_FLAME = 'A';
inline constexpr char SPECIAL_FREEZE = 'B';
inline constexpr char SPECIAL_PAINT = 'C';
inline constexpr char SPECIAL_MUSIC = 'D';
inline constexpr char SPECIAL_BOMB = 'E';
inline constexpr char SPECIAL_RAINBOW = 'F';
inline constexpr char SPECIAL_LIGHTNING = 'G';
inline constexpr char SPECIAL_TIME_STOP = 'H';
/// Has a picture, but no group and no effect.
inline constexpr char SPECIAL_LAVA = 'I';

inline constexpr char OBSTACLE_BLACK_WHITE = 'M';
inline constexpr char OBSTACLE_ICE_CUBE = 'N';
inline constexpr char OBSTACLE_FIRE = 'O';
inline constexpr char OBSTACLE_GLASS = 'P';
inline constexpr char OBSTACLE_COUNTDOWN = 'Q';

inline constexpr char FROZEN = 'R';
inline constexpr char BURNED = 'S';

inline constexpr std::string_view REGULAR = "1234567";
inline constexpr std::string_view SPECIAL = "EDACBFGHRS";
/// What the red treasure box holds.
inline constexpr std::string_view ELITE = "FGE";
/// What the blue treasure box holds.
inline constexpr std::string_view REGULAR_SPECIAL = "HBCAD";
inline constexpr std::string_view INGAME_SPECIAL = "EFGH";
inline constexpr std::string_view OBSTACLES = "MNOPQ";
/// `REGULAR`, then `SPECIAL`.
inline constexpr std::string_view LAUNCHABLE = "1234567EDACBFGHRS";

constexpr bool isIn(std::string_view group, char code) {
    return group.find(code) != std::string_view::npos;
}

constexpr bool isRegular(char code) {
    return isIn(REGULAR, code);
}

/// The special bubble that a playable character earns with a full power meter.
constexpr char specialOf(int character) {
    constexpr char SPECIALS[] = {SPECIAL_FLAME, SPECIAL_PAINT, SPECIAL_MUSIC, SPECIAL_FREEZE};
    return SPECIALS[character];
}

constexpr bool isSpecial(char code) {
    return isIn(SPECIAL, code);
}

constexpr bool isObstacle(char code) {
    return isIn(OBSTACLES, code);
}

/// One of the first `colors` launchable codes, from the seeded source.
char RANDOM(int colors = 3);

/// Channels from 0 to 255.
struct Tint final {
    int red = 255;
    int green = 255;
    int blue = 255;
};

/// The colour of a bubble's trail and pop: white for anything but a regular colour.
Tint tint(char code);

/// Gives a particle colour, whose channels run from 0 to 1, the code's tint, and leaves its alpha alone.
template <typename ParticleColor>
void setColorArgb(ParticleColor& partColor, char code) {
    const Tint channels = tint(code);
    partColor.red = static_cast<float>(channels.red) / 255;
    partColor.green = static_cast<float>(channels.green) / 255;
    partColor.blue = static_cast<float>(channels.blue) / 255;
}

} // namespace vuzido::BubbleType
