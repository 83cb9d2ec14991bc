/*
 * Turns the shared colours and sizes into text formats, labels and cards, each added to the parent
 * it is given. A heading is a label in bold, and bold is the plain format with one flag set, so a
 * change to `format` or `addLabel` reaches headings too.
 */
#include "admin/widgets/Theme.h"

#include "platform/display/Shape.h"

namespace vuzido::admin::Theme {

namespace {

constexpr double CARD_CORNER = 10;
constexpr double HEADING_SIZE = 15;

} // namespace

TextFormat format(double size, Rgb color, HAlign align) {
    return {.size = size, .color = color, .hAlign = align, .shrinkToFit = true};
}

TextFormat boldFormat(double size, Rgb color, HAlign align) {
    TextFormat style = format(size, color, align);
    style.bold = true;
    return style;
}

Ref<TextField> addLabel(Sprite& parent, const Rect& frame, std::string_view text, const TextFormat& style) {
    auto label = parent.add<TextField>(frame.width, frame.height, text, style);
    label->setPosition(frame.topLeft());
    label->touchable = false;
    return label;
}

Ref<Sprite> addCard(Sprite& parent, const Rect& frame, Rgb color) {
    auto card = parent.add<Sprite>();
    card->setPosition(frame.topLeft());
    const auto ground = card->add<Shape>();
    // The shadow lies two units lower and is drawn first, so that the card covers all but its
    // bottom edge.
    ground->drawRoundRect({0, 2, frame.width, frame.height}, CARD_CORNER, {.fill = Color::of(NAVY, 0.12)});
    ground->drawRoundRect({0, 0, frame.width, frame.height}, CARD_CORNER, {.fill = Color::of(color)});
    return card;
}

Ref<TextField> addHeading(Sprite& card, std::string_view text, Rgb color) {
    // A card 300 wide gives a heading 276 wide that starts at 12.
    const Rect frame{MARGIN, 0, card.width() - 2 * MARGIN, HEADING_HEIGHT};
    return addLabel(card, frame, text, boldFormat(HEADING_SIZE, color));
}

} // namespace vuzido::admin::Theme
