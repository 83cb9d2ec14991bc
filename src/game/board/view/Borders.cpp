/*
 * Builds two walls and a ceiling and gives each a particle stream under the same id as its
 * picture. init() sets the ceiling for a new board, and each compress() slides it further down
 * from there. Positions rest on Config::CELL_SIZE, so that must be set before the constructor
 * runs. The streams live in ParticlesManager, not in this sprite, so dispose() has to remove them
 * there.
 */
#include "game/board/view/Borders.h"

#include "game/board/view/ParticlesManager.h"
#include "game/shell/Layout.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

namespace {

constexpr char TOP[] = "top";
constexpr char LEFT[] = "left";
constexpr char RIGHT[] = "right";

constexpr double ART_SCALE = 0.8;
constexpr double LEFT_WALL_X = -83;
constexpr double RIGHT_WALL_OVERLAP = 2;
constexpr double CEILING_X = -35;
constexpr double CEILING_THICKNESS = 35;
constexpr int STREAM_PARTICLES = 100;

double restingY() {
    return -Config::CELL_SIZE - asw(CEILING_THICKNESS);
}

void addStream(const std::string& id, Point spread) {
    ParticleConfig& config =
        ParticlesManager::getInstance().add(id, Embed::P_SPECIAL_PEX, Embed::P_LITTLE_STAR_TEX).config;
    // add() has already fitted the system to the screen. This spread is measured from the scaled
    // pictures, so it must be set afterwards or it would be scaled twice.
    config.emitterVariance = spread;
    config.startRotation.value = randomSource().between(0, 10);
    config.maxParticles = STREAM_PARTICLES;
}

} // namespace

Borders::Borders() {
    touchable = false;
    _left = Layout::picture(*this, LEFT, ART_SCALE);
    _left->setPosition(asw(LEFT_WALL_X), -Config::CELL_SIZE);
    _right = Layout::picture(*this, RIGHT, ART_SCALE);
    _right->setPosition(Config::GRID_COLS * Config::CELL_SIZE - asw(RIGHT_WALL_OVERLAP), -Config::CELL_SIZE);
    _top = Layout::picture(*this, TOP, ART_SCALE);
    _top->setPosition(asw(CEILING_X), restingY());

    addStream(TOP, {_top->width() / 2, _top->height() / 2});
    addStream(LEFT, {_left->width() / 4, _left->height() / 2});
    addStream(RIGHT, {_right->width() / 4, _right->height() / 2});
}

void Borders::init(const DiamondGrid& grid) {
    // A slide left from the last level would go on writing y over the value set here.
    Tweens::remove(*_top);
    // With ceilingRow() at 2, the ceiling starts 2 * 0.85 = 1.7 cells below its resting place.
    _top->y = _step = restingY() + grid.ceilingRow() * DESCENT_STEP * Config::CELL_SIZE;
}

void Borders::compress() {
    _step += DESCENT_STEP * Config::CELL_SIZE;
    // The target is the running sum, not the present y. A second call in the middle of a slide
    // still ends two full steps down.
    tween(*_top, Config::COMPRESS_TIME).to(_top->y, _step).ease(Ease::Linear);
}

void Borders::particles(bool state) {
    const std::pair<std::string_view, Point> streams[]{{TOP, {_top->bounds().center().x, -Config::CELL_SIZE}},
                                                       {LEFT, Anchor::RIGHT.of(_left->bounds())},
                                                       {RIGHT, Anchor::LEFT.of(_right->bounds())}};
    for (const auto& [id, emitter] : streams) {
        if (state) {
            ParticlesManager::getInstance().start(id, emitter);
        } else {
            ParticlesManager::getInstance().stop(id);
        }
    }
}

double Borders::topOrigin() {
    return restingY() - Config::CELL_SIZE;
}

void Borders::dispose() {
    for (const std::string_view id : {TOP, LEFT, RIGHT}) {
        ParticlesManager::getInstance().disposeSystem(id);
    }
    Sprite::dispose();
}

} // namespace vuzido
