/*
 * Draws one world of the map in layers and switches them as the camera opens or leaves it. The
 * picture and its glow lie in `_content`, a touch area comes above them, and the title, badge and
 * price lie in `_labels`. The touch area is the frame of reference: title, badge and price are
 * placed by its size, and other classes find the island by its centre. The visibility of `_labels`
 * also tells whether the island may glow, so hiding the labels turns hovering off too.
 */
#include "game/screens/map/Island.h"

#include "game/data/Config.h"
#include "game/data/Constantes.h"
#include "game/data/Debug.h"
#include "game/player/User.h"
#include "game/screens/common/Menu.h"
#include "game/shell/Atlas.h"
#include "game/shell/ColorUtils.h"
#include "platform/runtime/Tween.h"

#include <fmt/core.h>

namespace vuzido {

namespace {

constexpr double FADE_SECONDS = 1;
constexpr double GLOW_MARGIN = 14;
constexpr double TITLE_WIDTH = 150, TITLE_HEIGHT = 35, TITLE_LIFT = 10, TITLE_SIZE = 18;
constexpr Rgb TITLE_OUTLINE = 0x8A3A00;
constexpr double BADGE_LIFT = 6, BADGE_TEXT_SIZE = 15, BADGE_ICON = 20, BADGE_GAP = 6;
constexpr double LOCKED_COLOR = 0.3;
constexpr double PRICE_LIFT = 60, PRICE_STAR_ROOM = 40, PRICE_STAR_SCALE = 0.58, PRICE_TEXT_SIZE = 14;

} // namespace

Island::Island(const MapSceneVO& vo, double zoomFactor, Type type) : Island(vo, zoomFactor, lookOf(vo, type)) {}

// The initialisers run in the order in which the members are declared, and each add puts a child
// above the last. So the order of `_content`, `_activeArea` and `_labels` in the class is also
// their drawing order.
Island::Island(const MapSceneVO& vo, double zoomFactor, const Look& look)
    : zoom(zoomFactor), _vo(vo), _id(Config::worldIndex(vo.id)), _content(add<Sprite>()),
      _activeArea(add<Quad>(vo.areaWidth, vo.areaHeight, WHITE, Debug::GRAPHIC_DEBUG ? 0.5 : 0)),
      _labels(add<Sprite>()) {
    useHandCursor = true;
    // Neither pictures nor labels take touches, which leaves `_activeArea` to decide where the
    // island can be hit, whatever the shape of its picture.
    _content->touchable = _labels->touchable = false;
    setPosition(vo.x, vo.y);
    addPictures(look);

    // The title is centred across the area and ends 10 above its lower edge. In an area of 200 by
    // 120 the frame starts at x = (200 - 150) / 2 = 25 and y = 120 - 10 - 35 = 75.
    const Rect frame{(vo.areaWidth - TITLE_WIDTH) / 2, vo.areaHeight - TITLE_LIFT - TITLE_HEIGHT, TITLE_WIDTH,
                     TITLE_HEIGHT};
    Layout::text(*_labels, frame, vo.title, Menu::outlined(TITLE_SIZE, WHITE, TITLE_OUTLINE));
    addBadge();

    _activeArea->onTouch(*this, [this](const TouchEvent& event) {
        _hoverState->visible = _labels->visible && event.getTouch(*_activeArea, TouchPhase::Hover);
    });
}

Island::Look Island::lookOf(const MapSceneVO& vo, Type type) {
    if (type == Type::Barren) {
        return {"barren/" + vo.barrenTextureID, 1, "barren/" + vo.barrenTextureIDGlow,
                Point{vo.hoverOffsetXBarren, vo.hoverOffsetYBarren}};
    }
    return {"standard/" + vo.textureID, 1, "standard/" + vo.textureIDGlow, Point{vo.hoverOffsetX, vo.hoverOffsetY}};
}

// The glow is added before the picture, so that it shows from behind it.
void Island::addPictures(const Look& look) {
    const Rect area = _activeArea->bounds();
    _hoverState = _content->add<Image>(Atlas::getIslandsTexture(look.glow));
    _hoverState->visible = false;
    if (look.glowOffset) {
        _hoverState->setPosition(*look.glowOffset);
    } else {
        const Rect around = area.inflated(GLOW_MARGIN);
        _hoverState->setSize(around.width, around.height);
        _hoverState->setPosition(around.topLeft());
    }
    _upState = Menu::addPicture(*_content, look.picture, area.center(), look.scale);
}

// Sets pairs of icon and count side by side from x = 0, with `right` as the start of the next
// pair. The row is centred as a whole at the end, when its full width is known.
void Island::addBadge() {
    _badge = _labels->add<Sprite>();
    double right = 0;
    const auto addCount = [&](std::string_view iconName, int count, int total) {
        const auto icon = _badge->add<Image>(Atlas::getMenuTexture(iconName));
        Scale::scaleClip(*icon, BADGE_ICON, BADGE_ICON);
        Layout::place(*icon, Anchor::LEFT, {right, 0});

        const auto text =
            Layout::text(*_badge, {}, fmt::format("{}/{}", count, total), Menu::outlined(BADGE_TEXT_SIZE));
        // The text has to take its own size before it is placed, because its bounds decide where
        // the next pair begins.
        text->setAutoSize(AutoSize::Both);
        Layout::place(*text, Anchor::LEFT, {icon->bounds().right(), 0});
        right = text->bounds().right() + BADGE_GAP;
    };
    const auto& worlds = User::getCurrentCharacter().worlds;
    // The player's record may hold fewer worlds than the map. A world beyond its end gets the
    // counts of a default WorldVO.
    const WorldVO world = _id < std::ssize(worlds) ? worlds[_id] : WorldVO{};
    addCount("map/Levels_Done", world.levelsDone(), world.totalLevels());
    addCount("Star_meter", world.totalStarsWon(), world.totalLevels() * Constantes::MAX_STARS);
    Layout::place(*_badge, Anchor::CENTER, {_vo.areaWidth / 2, _vo.areaHeight - BADGE_LIFT});
}

void Island::zoomIn() {
    _labels->visible = _hoverState->visible = false;
}

void Island::zoomOut() {
    _labels->visible = true;
}

// Touch comes back at once, while the fade still takes its second; hide() likewise cuts touch
// before the island has gone.
void Island::show() {
    touchable = true;
    tween(*this, FADE_SECONDS).to(alpha, 1);
}

void Island::hide() {
    touchable = false;
    tween(*this, FADE_SECONDS).to(alpha, 0);
}

// Only `_content` turns grey. The coloured copy goes into `_labels`, where the grey does not reach
// it, at index 0 to stay under title and price. Call this once per island, since each call adds
// another copy, plate and text.
void Island::lock() {
    _locked = true;
    ColorUtils::applyGrey(*_content);
    _badge->visible = false;

    // A little of its colour shines through, so that a new player's map is not all grey.
    const auto tint = make<Image>(_upState->texture);
    tint->setScale(_upState->scaleX);
    tint->setPosition(_upState->position());
    tint->alpha = LOCKED_COLOR;
    _labels->addChildAt(tint, 0);

    const Point center{_vo.areaWidth / 2, _vo.areaHeight - PRICE_LIFT};
    // The star and the text are measured from the plate's bounds. For a plate at x = 10 that is
    // 120 wide, the star's middle is at 30 and the text runs from 44 over a width of 80.
    const Rect plate = Menu::addPicture(*_labels, "map/Price_Plate", center)->bounds();
    Menu::addPicture(*_labels, "Star_meter", {plate.x + PRICE_STAR_ROOM / 2, center.y}, PRICE_STAR_SCALE);
    Layout::text(*_labels, {plate.x + PRICE_STAR_ROOM - 6, plate.y, plate.width - PRICE_STAR_ROOM, plate.height},
                 fmt::format("{} stars\nto unlock", Constantes::STARS_TO_UNLOCK.at(_id)),
                 Menu::outlined(PRICE_TEXT_SIZE, Colors::LIGHT_BLUE));
}

Point Island::getGlobalPosition() const {
    return _activeArea->globalBounds().center();
}

} // namespace vuzido
