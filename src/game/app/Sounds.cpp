/*
 * Hands the sound manager its music and effects, each under a short text id by which other code
 * plays them. It must run before the first sound is played: `Starter` starts `menu` right after
 * it.
 */
#include "game/app/Sounds.h"

#include "game/shell/SoundManager.h"

namespace vuzido {

namespace {

// Music is registered by path, not as an embedded resource, so the files must be shipped at these
// paths.
constexpr std::pair<const char*, const char*> MUSIC[] = {
    {"menu", "sounds/Magic Game Track.mp3"},
    {"compressor", "sounds/Kids Video Game 02.mp3"},
    {"regular", "sounds/Kids Video Game 03.mp3"},
};

// Effects are embedded resources. Ids are plain text, so a misspelt one still compiles; rename an
// id here and wherever it is played.
constexpr std::pair<const char*, Resource> EFFECTS[] = {
    {"click", Embed::CLICK_SND},
    {"warning", Embed::WARNING_SND},
    {"fail", Embed::FAIL_SND},
    {"win", Embed::WIN_SND},
    {"boom", Embed::BOOM_SND},
    {"lose", Embed::LOSE_SND},
    {"light", Embed::LIGHT_SND},
    {"ice", Embed::ICE_SND},
    {"fire", Embed::FIRE_SND},
    {"lightning", Embed::LIGHTNING_SND},
    {"shoot1", Embed::SHOOT_SND},
    {"shoot2", Embed::SHOOT2_SND},
    {"shop_purchase", Embed::SHOP_PURCHASE_SND},
    {"pop_1", Embed::LVL_UP_1_SND},
    {"pop_2", Embed::LVL_UP_2_SND},
    {"pop_3", Embed::LVL_UP_3_SND},
    {"pop_4", Embed::LVL_UP_4_SND},
    {"pop_5", Embed::LVL_UP_5_SND},
    {"pop_6", Embed::LVL_UP_6_SND},
    {"pop_7", Embed::LVL_UP_7_SND},
    {"pop_8", Embed::LVL_UP_8_SND},
    {"pop_9", Embed::LVL_UP_9_SND},
    {"pop_10", Embed::LVL_UP_10_SND},
    {"pop_11", Embed::LVL_UP_11_SND},
    {"powermeter", Embed::POWER_METER_SND},
    {"wall", Embed::WALL_SND},
};

} // namespace

void registerSounds() {
    SoundManager& sounds = SoundManager::getInstance();
    for (const auto& [id, path] : MUSIC) {
        sounds.registerExternal(id, path);
    }
    for (const auto& [id, resource] : EFFECTS) {
        sounds.registerSound(id, resource);
    }
}

} // namespace vuzido
