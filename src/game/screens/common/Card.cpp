#include "game/screens/common/Card.h"

#include "game/shell/Atlas.h"
#include "game/shell/CrossButton.h"
#include "game/shell/PopupUtils.h"
#include "game/shell/TextUtils.h"

namespace vuzido {
namespace {

constexpr double SIDE_MARGIN = 12;
constexpr double FRAME_ALPHA = 0.97, FRAME_CORNER = 64;
constexpr Point CROSS_INSET{24, 20};

} // namespace

Card::Card(Point size, double lowered) : _size(size), _underlay(add<Sprite>()), _art(add<Sprite>()) {
    _underlay->touchable = false;
    _art->touchable = false;
    _art->flatten();

    setScale(std::min(asw(), ah() / (size.x + 2 * SIDE_MARGIN)));
    setPosition(ST::screen().center() + (Point{0, lowered} - size * 0.5) * scaleX);
}

void Card::frame(Rgb fill, Rgb border) {
    const auto box = PopupUtils::build(asw(_size.x), asw(_size.y), fill, border, FRAME_ALPHA, asw(FRAME_CORNER));
    Layout::place(*underlayAt(_size * 0.5).addChild(box), Anchor::CENTER, {});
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
    format.wordWrap = false;
    return text(area, words, std::move(format));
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
    Layout::place(*made, Anchor::CENTER, {_size.x - CROSS_INSET.x, CROSS_INSET.y});
    return made;
}

Sprite& Card::underlayAt(Point position) {
    Sprite& place = *_underlay->add<Sprite>();
    place.setPosition(position);
    place.setScale(1 / asw());
    return place;
}

} // namespace vuzido
