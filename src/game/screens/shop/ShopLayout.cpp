/*
 * Gives the shop screens their common buttons, title and tile grid. The screen's short side is
 * called its height, so in this upright game ah() measures across the screen, while asw() converts
 * the design lengths.
 */
#include "game/screens/shop/ShopLayout.h"

#include "game/shell/Layout.h"
#include "game/shell/TextUtils.h"

namespace vuzido::ShopLayout {
namespace {

constexpr double TITLE_TOP = 96, TITLE_HEIGHT = 72, MARGIN = 5;
constexpr int COLUMNS = 3;
constexpr double GRID_TOP = 172, COLUMN_PITCH = 204, ROW_PITCH = 248, TILE_WIDTH = 186;
constexpr double FOOT_SPREAD = 141;

} // namespace

Ref<CustomButton> button(std::string_view text, const ButtonLook& look, double textSize) {
    return make<CustomButton>(text, look.picture, textSize, Config::JANDAMANATEE_FONT,
                              TextFilters{GlowFilter{.color = look.outline, .blur = 6, .strength = 50}});
}

void addTitle(Sprite& parent, std::string_view text, double size) {
    const auto title = parent.addChild(TextUtils::title(text, ah() - asw(4 * MARGIN), asw(TITLE_HEIGHT), asw(size)));
    Layout::centerAcross(*title, asw(TITLE_TOP));
}

void placeTile(DisplayObject& tile, int index, int count) {
    const int row = index / COLUMNS;
    // The middle of this row, counted in columns. With 5 tiles, row 1 holds 2, so the middle is
    // 0.5 and they sit half a pitch to either side of the centre; a full row gives 1.
    const double middleColumn = (std::min(COLUMNS, count - row * COLUMNS) - 1) / 2.0;
    // On a narrow phone the columns close up.
    const double pitch = std::min(asw(COLUMN_PITCH), (ah() - asw(TILE_WIDTH + 2 * MARGIN)) / (COLUMNS - 1));
    Scale::basedOnWidth(tile);
    // The first term is the left edge of a centred tile.
    tile.setPosition((ah() - asw(TILE_WIDTH)) / 2 + (index % COLUMNS - middleColumn) * pitch,
                     asw(GRID_TOP + row * ROW_PITCH));
}

void placeAtFoot(DisplayObject& footButton, int side) {
    Scale::basedOnWidth(footButton);
    Layout::align(footButton, Anchor::BOTTOM, ST::screen(), {asw(side * FOOT_SPREAD), -asw(MARGIN)});
}

} // namespace vuzido::ShopLayout
