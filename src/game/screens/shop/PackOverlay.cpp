/*
 * Darkens the screen and shows a card with the name and picture of a gem pack; its button removes
 * the overlay. All the work is done in the constructor, and textureID is not kept after it.
 */
#include "game/screens/shop/PackOverlay.h"

#include "game/screens/common/Card.h"
#include "game/screens/common/LightBurst.h"

namespace vuzido {
namespace {

constexpr double SHADE = 0.5;
constexpr Point SIZE{560, 660}, RIBBON{280, 28}, TITLE{280, 16}, PACK{280, 405}, BUTTON{280, 650};
constexpr double RIBBON_SCALE = 1.2, TITLE_SCALE = 0.85, PACK_SCALE = 1.35;
constexpr Rect TEXT{30, 90, 500, 150};
constexpr double TEXT_SIZE = 36;

bool breaksLine(char letter) {
    return letter == '\t' || letter == '\n' || letter == '\r';
}

} // namespace

PackOverlay::PackOverlay(std::string packName, std::string_view textureID) {
    // Puts the name on one line by swapping each break for a space, so "Big\nPack" becomes "Big
    // Pack". The name is a copy of its own, and the caller's string stays as it was.
    std::replace_if(packName.begin(), packName.end(), breaksLine, ' ');
    Layout::veil(*this, BLACK, SHADE);

    Card& card = *add<Card>(SIZE);
    card.frame("gems_shop/Pop_up_Box");
    card.underlayAt(PACK).add<LightBurst>(BurstColor::White);
    card.picture("Ribbon", RIBBON, RIBBON_SCALE);
    card.picture("Congratulations_Text", TITLE, TITLE_SCALE);
    card.text(TEXT, "You just purchased a\n" + packName, TEXT_SIZE, BLACK);
    card.picture(textureID, PACK, PACK_SCALE);
    card.button("Awesome_Button", BUTTON, [this] { removeFromParent(true); });
}

} // namespace vuzido
