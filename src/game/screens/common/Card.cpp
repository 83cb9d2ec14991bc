/*
 * Holds three depths under one scale: the underlay for backgrounds, the art for pictures and
 * texts, and the buttons, which are added to the card itself and so come out on top. The
 * constructor sets the scale and position once, and after that the methods can pass design units
 * straight through. Things that multiply by the width factor on their own go through underlayAt(),
 * which cancels it.
 */
#include "game/screens/common/Card.h"

#include "game/shell/Atlas.h"
#include "game/shell/CrossButton.h"
#include "game/shell/TextUtils.h"
#include "platform/display/text/OutsideName.h"

namespace vuzido {
namespace {

constexpr double SIDE_MARGIN = 12;
constexpr double LINE_MARGIN = 27, LINE_HEIGHT = 1.25;
constexpr Rgb NAME_COLOR = 0x8FDCFF;
constexpr Point CROSS_INSET{24, 20};

} // namespace

// The layers are created in the order in which the header declares the fields, so `_underlay` must
// stay declared before `_art` to lie beneath it.
Card::Card(Point size, double lowered) : _size(size), _underlay(add<Sprite>()), _art(add<Sprite>()) {
    _underlay->touchable = false;
    _art->touchable = false;
    _art->flatten();

    // For a card 560 wide the divisor is 584, which leaves 12 units free on either side when the
    // second term is the smaller.
    setScale(std::min(asw(), ah() / (size.x + 2 * SIDE_MARGIN)));
    // Turns the wanted centre into the top left corner. A 560 by 660 card lowered by 40 starts at
    // (-280, -290) from the screen's centre, times the scale, which must therefore be set first.
    setPosition(ST::screen().center() + (Point{0, lowered} - size * 0.5) * scaleX);
}

void Card::frame(const Box::Look& look) {
    Layout::place(*underlayAt(_size * 0.5).addChild(Box::build(_size, look)), Anchor::CENTER, {});
}

void Card::frame(std::string_view texture) {
    _underlay->add<Image>(Atlas::getTexture(texture))->setSize(_size.x, _size.y);
}

Ref<Image> Card::picture(std::string_view texture, Point center, double scale) {
    auto image = _art->add<Image>(Atlas::getTexture(texture));
    image->setScale(scale);
    Layout::place(*image, Anchor::CENTER, center);
    return image;
}

Ref<TextField> Card::text(const Rect& area, std::string_view words, TextFormat format) {
    return Layout::text(*_art, area, words, std::move(format));
}

Ref<TextField> Card::text(const Rect& area, std::string_view words, double size, Rgb color, TextFilters filters) {
    TextFormat format = TextUtils::format(size, color, std::move(filters));
    // Without wrapping, a text breaks only at its own '\n', which is what line() counts on when it
    // works out a height.
    format.wordWrap = false;
    return text(area, words, std::move(format));
}

void Card::line(double middle, std::string_view words, double size, Rgb color) {
    // Two lines of size 40 give 2 * 40 * 1.25 = 100, so the area starts 50 above `middle`.
    const double height = static_cast<double>(std::count(words.begin(), words.end(), '\n') + 1) * size * LINE_HEIGHT;
    text({LINE_MARGIN, middle - height / 2, _size.x - 2 * LINE_MARGIN, height}, words, size, color);
}

double Card::lineWidth() const {
    return _size.x - 2 * LINE_MARGIN;
}

void Card::personsName(const Rect& area, std::string_view words, double size) {
    // A long name takes two lines, broken between its words, sooner than shrinking to one too small to read.
    TextFormat format = TextUtils::format(
        size, NAME_COLOR,
        {BevelFilter{.distance = 1.5}, GlowFilter{.color = Colors::DARK_BLUE, .blur = 8, .strength = 50}});
    // Goes through the overload that takes a format, because the other one turns word wrap off.
    text(area, outsideName(words), std::move(format));
}

Ref<Button> Card::button(std::string_view texture, Point center, Callback onTriggered) {
    auto made = add<Button>(Atlas::getTexture(texture));
    made->name = texture;
    made->onTriggered(*this, std::move(onTriggered));
    Layout::place(*made, Anchor::CENTER, center);
    return made;
}

Ref<Button> Card::cross(Callback onTriggered) {
    auto made = add<CrossButton>();
    made->onTriggered(*this, std::move(onTriggered));
    // On a card 560 wide the middle of the cross is at (536, 20).
    Layout::place(*made, Anchor::CENTER, {_size.x - CROSS_INSET.x, CROSS_INSET.y});
    return made;
}

Sprite& Card::underlayAt(Point position) {
    Sprite& place = *_underlay->add<Sprite>();
    place.setPosition(position);
    // Contents that multiply by asw() come out in design units again, then take the card's own
    // scale, so they shrink with it on a narrow screen. Each call adds a new place above the
    // earlier ones, and frame() draws into the same layer, so call frame() first.
    place.setScale(1 / asw());
    return place;
}

} // namespace vuzido
