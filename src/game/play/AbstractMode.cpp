/*
 * Builds the stage for a level and drives its frames. The constructor creates the board and its
 * surroundings, publishes them in Locator and registers a frame callback that calls step() while
 * the mode runs and is not paused. start() reaches begin() directly or through a cut scene, and
 * endLevel() stops the frames and dispatches Event::COMPLETE. The derived class supplies init()
 * and step().
 */
#include "game/play/AbstractMode.h"

#include "game/board/Locator.h"
#include "game/board/view/Borders.h"
#include "game/board/view/FXLayer.h"
#include "game/board/view/Shooter.h"
#include "game/play/Character.h"
#include "game/play/CutSceneIntro.h"
#include "game/play/Meter.h"
#include "game/play/hud/HUD.h"
#include "game/player/ConstantesShop.h"
#include "game/player/User.h"
#include "game/shell/Layout.h"
#include "platform/display/Shape.h"
#include "platform/runtime/Clock.h"

namespace vuzido {

namespace {

constexpr Rgb LOSS_LINE_RED = 0xFF0000;
constexpr double LOSS_LINE_THICKNESS = 2;
constexpr double LOSS_LINE_HALO = 4;
constexpr double TIME_METER_MARGIN = 8;
/// In cells above the origin: just inside the first row.
constexpr double SHADE_ENDS_AT = 0.6;

// Both values are in design units; buildQJXSkin() scales them to the screen.
struct Stance {
    Point position;
    double scale;
};

constexpr Stance CHARACTER{{-80, 550}, 0.8};
/// A narrow screen ends right behind the wall, and leaves less room beside the launcher.
constexpr Stance CHARACTER_ON_NARROW_SCREEN{{-56, 580}, 0.7};
constexpr double NARROW_SCREEN = 620;

// Draws from the widest halo inwards, so that the opaque line ends up on top. In design units the
// bands are 10, 6 and 2 high (2 + 2 * halo), all centred on the same line. The faint bands
// overlap, which makes the glow stronger near the middle.
Ref<Shape> makeLossLine(double y) {
    auto line = make<Shape>();
    const double width = Config::GRID_COLS * Config::CELL_SIZE;
    for (const double halo : {LOSS_LINE_HALO, LOSS_LINE_HALO / 2, 0.0}) {
        line->drawRect({0, y - asw(halo), width, asw(LOSS_LINE_THICKNESS + 2 * halo)},
                       {.fill = Color::of(LOSS_LINE_RED, halo > 0 ? 0.18 : 1)});
    }
    line->touchable = false;
    return line;
}

} // namespace

AbstractMode::AbstractMode() {
    // Must precede buildQJXSkin(), which adds the finished board container to the display list and
    // measures the loss line in cells, whose size the renderer settles here.
    buildBoard();
    buildQJXSkin();
    addChild(share(FXLayer::getInstance()))->registerGrid(_grid);

    // These point into this mode without owning anything, so leaveLocator() has to withdraw them
    // before the mode is gone.
    Locator::GRID = &_grid;
    Locator::RENDERER = _renderer.get();
    Locator::LAUNCHER = _graphicLauncher.get();
    Locator::HANDLER = _handler.get();

    everyFrame(*this, [this] {
        if (_running && !_paused) {
            step();
        }
    });
}

AbstractMode::~AbstractMode() {
    leaveLocator();
}

void AbstractMode::place(Point origin) {
    setPosition(origin);
    // Cancels the mode's own offset: with an origin of (40, 100) the catcher sits at (-40, -100),
    // which is (0, 0) for the parent. The shade and the time meter take their places from it, so
    // it moves first.
    _handler->setPosition(origin * -1);
    _topShade->setPosition(_handler->position());
    // With an origin 100 down and cells of 50, the shade is 100 - 30 = 70 high and ends 30 above
    // the origin.
    _topShade->setSize(ah(), origin.y - Config::CELL_SIZE * SHADE_ENDS_AT);
    _topShade->alpha = Config::CURRENT_MODE == LevelVO::COMPRESSOR ? 1 : 0;
    Layout::align(*_timeMeter, Anchor::BOTTOM, _handler->bounds(), {0, -asw(TIME_METER_MARGIN)});
}

// `_cutSceneDone` is not reset, so a mode that serves several levels plays one cut scene at most.
void AbstractMode::start() {
    const CutSceneVO* cutScene = Config::CUT_SCENES_ENABLED && !_cutSceneDone ? User::currentCutScene() : nullptr;
    if (cutScene) {
        playCutScene(*cutScene);
    } else {
        begin();
    }
}

// The frame callback stays registered during a pause and merely skips step().
void AbstractMode::pauseResume() {
    _paused = !_paused;
    _handler->active(!_paused);
    if (_paused) {
        _character->pause();
    } else {
        _character->resume();
    }
}

// The meter's END event calls onEndCompressorStop(), which lets the board descend again.
void AbstractMode::stopCompressorEffect(int tempo) {
    _borders->particles(true);
    _grid.preventLineDown();
    _timeMeter->decrease(tempo);
}

void AbstractMode::onEndCompressorStop() {
    _grid.preventLineDown(false);
    _borders->particles(false);
    _timeMeter->clear();
    for (const int item : ConstantesShop::SLOW_DOWN_ITEMS) {
        // Removes all copies of the item, not just one unit.
        std::erase(Config::BOUGHT_ITEMS, item);
    }
}

void AbstractMode::dispose() {
    // Cleared first, so that the frame callback takes no further step on a disposed mode.
    _running = false;
    leaveLocator();
    Sprite::dispose();
}

void AbstractMode::begin() {
    showBoard(true);
    HUD::getInstance().start();
    _running = true;
}

void AbstractMode::endLevel(bool won) {
    // Set before the event goes out, because listeners read win() while handling it.
    _win = won;
    _running = false;
    dispatchEvent(Event::COMPLETE);
}

void AbstractMode::buildBoard() {
    _boardContainer = make<Sprite>();
    // Touches must pass through the board to the catcher, which is why the character, shade and
    // meter are untouchable too.
    _boardContainer->touchable = false;

    // The renderer comes first: everything else is measured in cells, and it settles their size.
    const auto gridContainer = _boardContainer->add<Sprite>();
    _renderer = make<QJXGridRenderer>(_grid, gridContainer);
    _shooter = _boardContainer->add<Shooter>();
    _launcher = make<Launcher>();
    _graphicLauncher = _boardContainer->add<QJXLauncher>(_launcher, _renderer);
    _floatingBubbles = _boardContainer->add<Sprite>();
    _floatingBubbles->y = gridContainer->y;
}

// The order of the calls is the drawing order: borders and loss line lie behind the board, the
// shade and the rest in front of it.
void AbstractMode::buildQJXSkin() {
    _borders = add<Borders>();
    _lossLine = addChild(makeLossLine(_grid.gridToPixel({0, DiamondGrid::LAST_SAFE_ROW}).y));
    addChild(_boardContainer);
    _topShade = Layout::picture(*this, "Top shade");
    _topShade->touchable = false;

    _handler = add<Handler>();
    _handler->active();

    _character = add<Character>(User::currentCharacter());
    const Stance& stance = ah() < asw(NARROW_SCREEN) ? CHARACTER_ON_NARROW_SCREEN : CHARACTER;
    Scale::basedOnWidth(*_character, stance.scale);
    _character->setPosition(stance.position * asw());
    _character->touchable = false;

    _timeMeter = add<Meter>(Meter::Type::Time);
    Scale::basedOnWidth(*_timeMeter);
    _timeMeter->alpha = 0;
    _timeMeter->touchable = false;
    _timeMeter->addEventListener(Meter::END, *this, [this] { onEndCompressorStop(); });
}

void AbstractMode::playCutScene(const CutSceneVO& cutScene) {
    // Set before playing, so that another start() goes straight to begin().
    _cutSceneDone = true;
    showBoard(false);
    CutSceneIntro& intro = *add<CutSceneIntro>(cutScene, *_character);
    intro.addEventListener(Event::COMPLETE, *this, [this, &intro] {
        intro.removeFromParent(true);
        begin();
    });
}

// The character is left out on purpose of the cut scene, which is given the same figure to use
// while the board is hidden.
void AbstractMode::showBoard(bool shown) {
    _boardContainer->visible = _borders->visible = _lossLine->visible = HUD::getInstance().visible = shown;
}

/// A mode is destroyed at the end of the step in which it was let go, when the next one may be there already.
void AbstractMode::leaveLocator() const {
    // Only the mode that is still registered may clear Locator; otherwise a late destructor would
    // wipe the entries of its successor.
    if (Locator::GRID == &_grid) {
        Locator::clear();
    }
}

} // namespace vuzido
