/// The clips that the game asks the atlases for by name. It plays every texture whose name begins with a clip's name,
/// in name order, as that clip's frames. These are the game's own names, kept in step with it by hand.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido::bake {

inline std::vector<std::string> gameClips() {
    // The bubbles on the board, and in the editor's palette, the guide and the upgrade popup.
    std::vector<std::string> clips{
        "Love animation",
        "Butterfly animation",
        "Water animation",
        "Star animation",
        "Moon animation",
        "Earth animation",
        "Flower animation",
        "fixed",
        "bubbleUnknown0001",
        "special/Fire_bubble",
        "special/Freeze_bubble",
        "special/Panda_Paint_bubble",
        "special/Music blast bubble",
        "special/Explosion_Bubble",
        "special/Rainbow bubble",
        "special/Lightning bubble",
        "special/TimeStopBubble",
        "special/Lava Bubble",
        "obstacle/Black_and_White_Obstacle",
        "obstacle/Obstacle_ice_cube",
        "obstacle/Fire_Obstacle",
        "obstacle/Glass_Obstacle",
        "obstacle/Countdown bubble",
        // The level: the launcher's barrel, the lightning, the power meter and the shop bird.
        "Shooter",
        "lightning/lightning",
        "Power meter animation/power meter glow",
        "Power meter animation/Power meter",
        "bird/Shop bird animation_flying",
        "bird/Shop bird animation_preparing for landing",
        "bird/Shop bird animation_landing",
        "bird/Shop bird animation_shop sign",
        "bird/Shop bird animation_shop hide",
        // The jungle's backdrop, from the back to the front.
        "animations/_0012_SkyNSea",
        "animations/Bushes",
        "animations/_0007_Islands",
        "animations/PalmTree",
        "animations/wave",
        // The shop's items and chests.
        "animations/Green_Bottle_Frame",
        "animations/Pink_Bottle_Frame",
        "animations/Orange_Bottle_Frame",
        "animations/Lighting_Frame",
        "animations/Red_Snail_Frame",
        "animations/Blue_Snail_Frame",
        "animations/Frame",
        "animations/Pink_Treasure_Chest_Frame",
        "animations/red_treasure",
        "gems_shop/free",
        // Who speaks in a cut scene without being the player's character.
        "sorcerer_normal",
    };
    // Each playable character's moods, and its figure as a speaker.
    constexpr std::array<std::string_view, 4> CHARACTERS{"lion", "panda", "penguin", "bear"};
    constexpr std::array<std::string_view, 6> MOODS{"_normal", "_mistake", "_doingWell",
                                                    "_lose",   "_victory", "_special"};
    for (const std::string_view character : CHARACTERS) {
        clips.push_back("cutscenes/speaker_" + std::string(character));
        for (const std::string_view mood : MOODS)
            clips.push_back(std::string(character) + std::string(mood));
    }
    return clips;
}

} // namespace vuzido::bake
