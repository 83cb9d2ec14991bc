/*
 * Builds a button from a common texture and restyles its label to fit between the rounded ends.
 */
#include "game/shell/CustomButton.h"

#include "game/data/MemoryTracker.h"
#include "game/shell/Atlas.h"
#include "platform/display/text/TextField.h"

namespace vuzido {

namespace {

constexpr GlowFilter GREEN_OUTLINE{.color = 0x008000, .blur = 4, .strength = 50};
/// Of the button's height: a long label shrinks before it reaches the rounded ends.
constexpr double SIDE_MARGIN = 0.2;

} // namespace

CustomButton::CustomButton(std::string_view text, std::string_view textureName, double textSize, std::string font,
                           TextFilters filters)
    : Button(Atlas::getCommonTexture(textureName), text) {
    MemoryTracker::track(*this, "CustomButton");
    TextFormat& format = label().restyle();
    format.font = std::move(font);
    format.size = textSize;
    format.color = WHITE;
    // An empty list stands for the green outline, so a caller cannot ask for a label without any
    // filter.
    format.filters = filters.empty() ? TextFilters{GREEN_OUTLINE} : std::move(filters);

    // The margin is a fifth of the height on either side: a picture 200 wide and 50 high gives an
    // x of 10 and a label width of 180.
    label().x = upState().height() * SIDE_MARGIN;
    label().setWidth(upState().width() - 2 * label().x);
}

void CustomButton::setLabel(std::string_view text) {
    label().setText(text);
}

} // namespace vuzido
