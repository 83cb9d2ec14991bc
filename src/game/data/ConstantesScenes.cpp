/*
 * Looks up scene titles by world and turns them into the names of their art.
 */
#include "game/data/ConstantesScenes.h"

#include <utility>

namespace vuzido::ConstantesScenes {

std::string sceneName(std::string_view world, int scene) {
    static constexpr std::pair<std::string_view, const Names*> ISLANDS[] = {
        {"mountain", &MOUNTAIN}, {"volcano", &VOLCANO}, {"crystal", &CRYSTAL}, {"pirate", &PIRATE},
        {"coral", &CORAL},       {"dead", &DEAD},       {"jungle", &JUNGLE},
    };
    for (const auto& [id, names] : ISLANDS) {
        // The range is tested here because the array's [] does not check it.
        if (id == world && scene >= 0 && scene < Constantes::MAX_SCENES)
            return std::string((*names)[scene]);
    }
    return {};
}

std::string formatSceneName(std::string_view name, bool textureName) {
    std::string formatted(name);
    // Just the apostrophes go, and spaces stay: "Castle's Hiding" becomes "Castles Hiding", or
    // "Castles Hiding_background" for the picture.
    std::erase(formatted, '\'');
    return textureName ? formatted + "_background" : formatted;
}

} // namespace vuzido::ConstantesScenes
