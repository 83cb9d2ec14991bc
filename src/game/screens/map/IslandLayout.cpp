/*
 * Holds the layouts in a constant table and looks them up by key. MapLayer builds a scene island
 * for each key found here and a plain one for the rest, so adding or removing an entry also
 * changes the class of that world's island.
 */
#include "game/screens/map/IslandLayout.h"

namespace vuzido {

namespace {

// The tracks in assets/art/islands are drawn through these points.
constexpr IslandLayout LAYOUTS[] = {
    {"mountain", 3.4, 0.4, {{{490, 240}, {300, 310}, {90, 270}, {220, 130}, {380, 120}}}, 1, {50, 110}},
    {"volcano", 3.5, 0.4, {{{260, 20}, {160, 80}, {110, 220}, {270, 245}, {425, 190}}}, 1, {70, 10}},
    {"crystal", 4.2, 10.0 / 29, {{{215, 290}, {40, 228}, {130, 120}, {225, 70}, {340, 145}}}, 1, {40, 70}},
    {"pirate", 4, 0.4, {{{355, 275}, {170, 345}, {55, 200}, {205, 155}, {280, 75}}}, 0.75, {35, 60}},
    {"coral", 4, 1.0 / 3, {{{206, 55}, {345, 85}, {362, 209}, {79, 285}, {37, 128}}}, 0.75, {5, 35}},
    {"dead", 4, 1.0 / 3, {{{390, 311}, {301, 237}, {185, 198}, {84, 260}, {102, 110}}}, 0.75, {55, 110}},
    {"jungle", 3.8, 0.4, {{{405, 238}, {308, 292}, {224, 189}, {147, 140}, {328, 102}}}, 0.75, {140, 85}},
};

} // namespace

const IslandLayout* IslandLayout::find(std::string_view key) {
    for (const auto& layout : LAYOUTS) {
        if (layout.key == key) {
            // The pointer leads into the static table, so it stays valid for the whole run and
            // nobody has to free it.
            return &layout;
        }
    }
    return nullptr;
}

} // namespace vuzido
