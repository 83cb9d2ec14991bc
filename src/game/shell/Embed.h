/// The resources built into the program, there before anything has loaded: `Embed::LOADER_BG.bytes()`.
/// The baker makes them from assets/ and writes the source file that holds them.
#pragma once

#include <span>
#include <string_view>

namespace vuzido {

struct Resource {
    std::string_view name;

    /// The whole file (PNG or JPEG, XML, MP3 or TrueType), for as long as the program runs. Empty if it was not baked.
    std::string_view bytes() const;

    /// Of a picture: its pixels a unit.
    double density() const;
};

namespace Embed {

// Pictures
inline constexpr Resource PRELOADER{"preloader"};
inline constexpr Resource PRELOADER_IPHONE_5{"preloader_tall"};
inline constexpr Resource LOADER_BG{"loader_background"};
inline constexpr Resource LOADER_BAR{"loader_bar"};
inline constexpr Resource POPUP{"message_box"};

// Fonts
inline constexpr Resource JandaManateeFont{"LilitaOne.ttf"};
inline constexpr Resource ShowcardGothicFont{"LuckiestGuy.ttf"};
inline constexpr Resource SANS_FONT{"Sans.ttf"};
inline constexpr Resource SANS_BOLD_FONT{"SansBold.ttf"};

// Particle definitions and their pictures
inline constexpr Resource P_STARS_PEX{"particles/stars.pex"};
inline constexpr Resource P_STARS_TEX{"particles/stars"};
inline constexpr Resource P_LIGHTNING_PEX{"particles/lightning.pex"};
inline constexpr Resource P_LIGHTNING_TEX{"particles/lightning"};
inline constexpr Resource P_PAINT_PEX{"particles/paint.pex"};
inline constexpr Resource P_PAINT_TEX{"particles/paint"};
inline constexpr Resource P_MUSIC_PEX{"particles/music.pex"};
inline constexpr Resource P_MUSIC_TEX{"particles/music"};
inline constexpr Resource P_FIRE_PEX{"particles/fire.pex"};
inline constexpr Resource P_FIRE_TEX{"particles/fire"};
inline constexpr Resource P_BOMB_PEX{"particles/bomb.pex"};
inline constexpr Resource P_BOMB_TEX{"particles/bomb"};
inline constexpr Resource P_POP_PEX{"particles/pop.pex"};
inline constexpr Resource P_POP_TEX{"particles/pop"};
inline constexpr Resource P_RESULT_STARS_PEX{"particles/result_stars.pex"};
inline constexpr Resource P_RESULT_STARS_TEX{"particles/result_stars"};
inline constexpr Resource P_SPARKLER_PEX{"particles/sparkler.pex"};
inline constexpr Resource P_SPARKLER_TEX{"particles/sparkler"};
inline constexpr Resource P_SPECIAL_PEX{"particles/special.pex"};
inline constexpr Resource P_LITTLE_STAR_TEX{"particles/little_star"};
inline constexpr Resource P_MOUSE_TEX{"particles/little_star"};

// Sound effects
inline constexpr Resource CLICK_SND{"click.mp3"};
inline constexpr Resource WARNING_SND{"warning.mp3"};
inline constexpr Resource FAIL_SND{"fail.mp3"};
inline constexpr Resource WIN_SND{"win.mp3"};
inline constexpr Resource BOOM_SND{"boom.mp3"};
inline constexpr Resource LOSE_SND{"lose.mp3"};
inline constexpr Resource LIGHT_SND{"light.mp3"};
inline constexpr Resource ICE_SND{"ice.mp3"};
inline constexpr Resource FIRE_SND{"fire.mp3"};
inline constexpr Resource LIGHTNING_SND{"lightning.mp3"};
inline constexpr Resource SHOOT_SND{"shoot1.mp3"};
inline constexpr Resource SHOOT2_SND{"shoot2.mp3"};
inline constexpr Resource SHOP_PURCHASE_SND{"shop_purchase.mp3"};
inline constexpr Resource LVL_UP_1_SND{"pop_1.mp3"};
inline constexpr Resource LVL_UP_2_SND{"pop_2.mp3"};
inline constexpr Resource LVL_UP_3_SND{"pop_3.mp3"};
inline constexpr Resource LVL_UP_4_SND{"pop_4.mp3"};
inline constexpr Resource LVL_UP_5_SND{"pop_5.mp3"};
inline constexpr Resource LVL_UP_6_SND{"pop_6.mp3"};
inline constexpr Resource LVL_UP_7_SND{"pop_7.mp3"};
inline constexpr Resource LVL_UP_8_SND{"pop_8.mp3"};
inline constexpr Resource LVL_UP_9_SND{"pop_9.mp3"};
inline constexpr Resource LVL_UP_10_SND{"pop_10.mp3"};
inline constexpr Resource LVL_UP_11_SND{"pop_11.mp3"};
inline constexpr Resource POWER_METER_SND{"powermeter.mp3"};
inline constexpr Resource WALL_SND{"wall.mp3"};

struct File {
    std::string_view name;
    std::string_view bytes;
    double density;
};

/// Everything that was baked in.
std::span<const File> files();

} // namespace Embed
} // namespace vuzido
