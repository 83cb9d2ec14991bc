/*
 * Draws a bubble from the code in its core, which the sprite shares with the model. step()
 * compares that code with the one last drawn and swaps the clip when they differ, then starts a
 * glide if a new target is set. Glides and bounces move the sprite itself, while squashes scale
 * only the clip inside it.
 */
#include "game/board/view/QJXBubble.h"

#include "game/data/BubbleType.h"
#include "game/data/Config.h"
#include "game/data/MemoryTracker.h"
#include "game/shell/Atlas.h"
#include "game/shell/ST.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

namespace {

using namespace BubbleType;

constexpr double FRAMES_PER_SECOND = 5;
constexpr double CELL_TO_PICTURE = 0.95;
constexpr double OFF_BOARD_SCALE = 1.15;

constexpr std::pair<char, std::string_view> CLIPS[]{
    {HEART, "Love animation"},
    {BUTTERFLY, "Butterfly animation"},
    {DROP, "Water animation"},
    {STAR, "Star animation"},
    {MOON, "Moon animation"},
    {LEAF, "Earth animation"},
    {CLOVER, "Flower animation"},
    {FIXED, "fixed"},
    {SPECIAL_FLAME, "special/Fire_bubble"},
    {SPECIAL_FREEZE, "special/Freeze_bubble"},
    {SPECIAL_PAINT, "special/Panda_Paint_bubble"},
    {SPECIAL_MUSIC, "special/Music blast bubble"},
    {SPECIAL_BOMB, "special/Explosion_Bubble"},
    {SPECIAL_RAINBOW, "special/Rainbow bubble"},
    {SPECIAL_LIGHTNING, "special/Lightning bubble"},
    {SPECIAL_TIME_STOP, "special/TimeStopBubble"},
    {SPECIAL_LAVA, "special/Lava Bubble"},
    {OBSTACLE_BLACK_WHITE, "obstacle/Black_and_White_Obstacle"},
    {OBSTACLE_ICE_CUBE, "obstacle/Obstacle_ice_cube"},
    {OBSTACLE_FIRE, "obstacle/Fire_Obstacle"},
    {OBSTACLE_GLASS, "obstacle/Glass_Obstacle"},
    {OBSTACLE_COUNTDOWN, "obstacle/Countdown bubble"},
    {FROZEN, "special/Freeze_bubble"},
    {BURNED, "special/Fire_bubble"},
};

std::string_view clipOf(char code) {
    for (const auto& [known, clip] : CLIPS) {
        if (known == code) {
            return clip;
        }
    }
    // A code without an entry still gets a picture, so an unexpected one shows up on the board.
    return "bubbleUnknown0001";
}

} // namespace

QJXBubble::QJXBubble(std::string id, BubbleRef core) {
    name = std::move(id);
    touchable = false;
    init(std::move(core));
}

// The glide target and flag are not reset here. A reused sprite must have been through stop(), as
// BubblePool::add() sees to.
void QJXBubble::init(BubbleRef core) {
    _firstMove = true;
    _core = std::move(core);
    setType(code());
}

void QJXBubble::setType(char newCode) {
    _core->color = _shownCode = newCode;
    if (_clip) {
        removeChild(*_clip);
    }
    _clip = make<DalloClip>(Atlas::getTextures(clipOf(newCode)), FRAMES_PER_SECOND);
    // The bottom place keeps the clip under anything a subclass has added, such as the countdown's
    // text.
    addChildAt(_clip, 0);

    // Must come before the clip is sized. A clip 100 wide with scaleW() at 0.5 gives a cell of 100
    // * 0.5 * 0.95 = 47.5, and later bubbles are fitted to that.
    if (Config::CELL_SIZE == 0) {
        Config::CELL_SIZE = _clip->width() * ST::scaleW() * CELL_TO_PICTURE;
    }
    _clip->centerPivot();
    _clip->setSize(Config::CELL_SIZE, Config::CELL_SIZE);
    _cellScale = _clip->scaleX;
    _clip->play();
}

void QJXBubble::step() {
    if (_shownCode != code()) {
        setType(code());
        boing();
    }
    // One glide runs at a time; a target set meanwhile is taken up by the first step after it
    // ends. The target is kept on arrival, so a sprite moved elsewhere glides back unless
    // stopMoving() has cleared it.
    if (_newPos && *_newPos != position() && !_moving) {
        _moving = true;
        tween(*this, Config::COMPRESS_TIME).to(x, _newPos->x).to(y, _newPos->y).ease(Ease::Linear).onEnd(*this, [this] {
            _moving = false;
        });
    }
}

void QJXBubble::stopMoving() {
    Tweens::remove(*this);
    _newPos.reset();
    _moving = false;
}

void QJXBubble::moveTo(Point target, int delayTenths) {
    if (std::exchange(_firstMove, false)) {
        setPosition(target);
    } else {
        // A delay of 5 waits half a second. This bounce does not set the moving flag, so moving()
        // stays false throughout.
        tween(*this, 2).to(x, target.x).to(y, target.y).ease(Ease::OutBounce).delay(delayTenths / 10.0);
    }
}

void QJXBubble::boing() {
    // Drops to about 91% of the cell size, then springs back. Starting from the stored scale keeps
    // repeated squashes from shrinking the bubble for good.
    _clip->setScale(_cellScale / 1.1);
    tween(*_clip, 0.5).scale(*_clip, _cellScale).ease(Ease::OutElastic);
}

void QJXBubble::clearScale() {
    // The stored cell scale is unchanged, so a later boing() or setType() brings back the cell
    // size.
    _clip->setScale(OFF_BOARD_SCALE);
}

void QJXBubble::stop() {
    _clip->pause();
    stopMoving();
}

void QJXBubble::addMemoryTracker(std::string_view label) {
    MemoryTracker::track(*this, label.empty() ? "qjxbubble from abstract launcher " + name : std::string(label));
}

} // namespace vuzido
