/*
 * Stacks three children: waiting bubbles at the bottom, the shared particles above them, and score
 * texts on top. pop() queues a sprite, and a timer hands the queue to burstNext(), which shows the
 * score, starts the particles and returns the sprite to BubblePool. The bubbles and scores move
 * down with the board while the particle layer stays put, so places are converted between the two.
 * registerGrid() must come before the calls that take a cell.
 */
#include "game/board/view/FXLayer.h"

#include "game/board/view/Borders.h"
#include "game/board/view/BubblePool.h"
#include "game/board/view/BubbleTint.h"
#include "game/board/view/ParticlesManager.h"
#include "game/data/Debug.h"
#include "game/data/MorTimer.h"
#include "game/shell/Atlas.h"
#include "game/shell/Layout.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Tween.h"

#include <fmt/core.h>

namespace vuzido {

namespace {

constexpr char TRAIL[] = "trail";
constexpr char BOMB[] = "bomb";
constexpr char FIRE[] = "fire";
constexpr char PAINT[] = "paint";
constexpr char MUSIC[] = "music";

/// Paint and music have a system for each of their first cells.
constexpr std::size_t AREA_SYSTEMS = 15;
constexpr int AREA_PARTICLES = 100;
constexpr double AREA_SIZE = 0.5;
constexpr double BURST_SECONDS = 0.1;
constexpr Rgb BOMB_YELLOW = 0xFFFF80;
constexpr Rgb MUSIC_VIOLET = 0xC08CFF;

constexpr double POP_INTERVAL_MS = 50;
constexpr double LIGHTNING_MS = 1000;
constexpr double LIGHTNING_FPS = 12;
constexpr double LIGHTNING_SCALE = 2.5;

ParticlesManager& particles() {
    return ParticlesManager::getInstance();
}

std::string areaSystem(std::string_view kind, std::size_t index) {
    return fmt::format("{}{}", kind, index);
}

// The grid's pixels start one cell lower than the board's. QJXGridRenderer lifts its container by
// the same amount, so effects and bubbles line up.
Point onBoard(Point gridPixel) {
    return gridPixel - Point{0, Config::CELL_SIZE};
}

TextFormat scoreFormat() {
    return {.font = Config::JANDAMANATEE_FONT,
            .size = asw(25),
            .color = Colors::MEDIUM_BLUE,
            .shrinkToFit = true,
            .filters = {GlowFilter{.color = WHITE, .blur = asw(4), .strength = asw(50)}}};
}

} // namespace

FXLayer::FXLayer() {
    touchable = false;
    _pops = add<Sprite>();
    addChild(share(particles()));
    _scores = add<Sprite>();

    particles().add(TRAIL, Embed::P_STARS_PEX, Embed::P_STARS_TEX);
    particles().add(BOMB, Embed::P_BOMB_PEX, Embed::P_BOMB_TEX).config.startColor = Color::of(BOMB_YELLOW);
    particles().add(FIRE, Embed::P_FIRE_PEX, Embed::P_FIRE_TEX);
    for (std::size_t i = 0; i < AREA_SYSTEMS; ++i) {
        auto& paint = particles().add(areaSystem(PAINT, i), Embed::P_PAINT_PEX, Embed::P_PAINT_TEX, AREA_SIZE);
        auto& music = particles().add(areaSystem(MUSIC, i), Embed::P_MUSIC_PEX, Embed::P_MUSIC_TEX, AREA_SIZE);
        paint.config.maxParticles = music.config.maxParticles = AREA_PARTICLES;
    }
}

FXLayer& FXLayer::getInstance() {
    return Runtime::service<FXLayer>();
}

void FXLayer::killInstance() {
    // Looks the layer up without creating it, so a call when there is none does nothing.
    if (FXLayer* layer = Runtime::findService<FXLayer>()) {
        layer->removeFromParent(true);
        Runtime::dropService<FXLayer>();
    }
}

void FXLayer::setTrailColor(Color color) {
    ParticleConfig& trail = particles().get(TRAIL)->config;
    // Equal start and end colours keep a star from changing hue as it ages.
    trail.startColor = trail.endColor = color;
}

void FXLayer::updateTrail(Point position) {
    // Called again for each new place of the ball; it moves the emitter, which runs without a time
    // limit until stopTrail().
    particles().start(TRAIL, onBoard(position));
}

void FXLayer::stopTrail() {
    particles().stop(TRAIL);
}

void FXLayer::pop(Ref<QJXBubble> bubble, Cell cell) {
    _pops->addChildAt(bubble, 0);
    // _pops is shifted by the depth, so the depth is taken off here. If the depth is 34 and the
    // place is at y 100, the sprite goes to 66 and shows at 100 once the slide is over.
    bubble->setPosition(placeOf(cell) - Point{0, _popsDepth});
    // The score is stored with the bubble, so a later setCurrentPopScore() does not change those
    // already waiting.
    _popQueue.push_back({std::move(bubble), _popScore});
    if (!_popTimer.active()) {
        _popTimer = setInterval(*this, POP_INTERVAL_MS, [this] { burstNext(); });
        // The first bubble bursts at once and the rest follow at the interval: four popped
        // together go at 0, 50, 100 and 150 ms.
        burstNext();
    }
}

void FXLayer::compress() {
    _popsDepth += Borders::DESCENT_STEP * Config::CELL_SIZE;
    // Time and easing match the ceiling's slide and the bubbles' glide, which keeps them together
    // on the way down.
    tween(*this, Config::COMPRESS_TIME).to(_pops->y, _popsDepth).to(_scores->y, _popsDepth).ease(Ease::Linear);
}

// Waiting bubbles are dropped without a burst and do not return to the pool. The depth is kept,
// since pop() allows for it.
void FXLayer::clear() {
    _popTimer.cancel();
    _popQueue.clear();
    _pops->removeChildren();
    _scores->removeChildren();
    _popScore = 0;
}

void FXLayer::bombEffect(Cell cell) {
    particles().start(BOMB, placeOf(cell), BURST_SECONDS);
}

void FXLayer::fireEffect(Cell cell) {
    particles().start(FIRE, placeOf(cell), BURST_SECONDS);
}

void FXLayer::musicEffect(const Cells& cells) {
    burstOver(cells, MUSIC, Color::of(MUSIC_VIOLET));
}

void FXLayer::paintEffect(const Cells& cells, Color color) {
    burstOver(cells, PAINT, color);
}

void FXLayer::ligthningEffect5() {
    if (_lightning) {
        return;
    }
    _lightning = add<DalloClip>(Atlas::getGameTextures("lightning/lightning"), LIGHTNING_FPS);
    Scale::basedOnHeight(*_lightning, LIGHTNING_SCALE);
    Layout::place(*_lightning, Anchor::TOP, globalToLocal(Anchor::TOP.of(ST::screen())));
    _lightning->play();
    // One run after 1000 ms, which is 12 frames at 12 a second. The member is emptied as the clip
    // is removed, and that lets the next call start a new one.
    MorTimer::getInstance("lightning")
        .start(
            *this, LIGHTNING_MS, [this] { std::exchange(_lightning, nullptr)->removeFromParent(); }, 1);
}

Point FXLayer::placeOf(Cell cell) const {
    return onBoard(_grid->gridToPixel(cell));
}

void FXLayer::burstNext() {
    if (_popQueue.empty()) {
        _popTimer.cancel();
        return;
    }
    const Pop next = std::move(_popQueue.front());
    _popQueue.pop_front();
    if (next.score != 0) {
        showScore(next.score, next.bubble->position());
    }
    // The score above shares the shift of _pops and needs no correction. The particles do not move
    // with the board, so the shift is added for them.
    particles().pop(bubbleTint(next.bubble->code()), next.bubble->position() + _pops->position());
    BubblePool::getInstance().add(next.bubble);
}

void FXLayer::showScore(int score, Point position) {
    TextField& text = *_scores->add<TextField>(asw(80), asw(60), std::to_string(score), scoreFormat());
    text.border = Debug::DEBUG_TEXTS;
    text.centerPivot();
    text.setPosition(position);
    text.setScale(0.2);

    const double size = randomSource().between(0.5, 1.5);
    tween(text, 0.5).scale(text, size).ease(Ease::OutElastic);
    // Starts as the first tween ends. A text that settled at 0.8 grows to 1.8 while it fades, and
    // is removed after 1.5 seconds in all.
    tween(text, 1).scale(text, size + 1).to(text.alpha, 0).delay(0.5).onEnd(text, [&text] { text.removeFromParent(); });
}

void FXLayer::burstOver(const Cells& cells, std::string_view kind, Color color) {
    // Cells past the fifteenth get no burst: of 20 cells, the first 15 are shown.
    for (std::size_t i = 0; i < std::min(cells.size(), AREA_SYSTEMS); ++i) {
        const std::string id = areaSystem(kind, i);
        ParticleConfig& config = particles().get(id)->config;
        config.startColor = config.endColor = color;
        particles().start(id, placeOf(cells[i]), BURST_SECONDS);
    }
}

} // namespace vuzido
