/*
 * Follows the model's queue with a sprite for each bubble. A spawn rebuilds the stack and makes
 * the launcher ready; fire ends that until the next spawn. The model must have spawned once before
 * init, current or next is used, since the stack is empty until then.
 */
#include "game/board/view/AbstractLauncher.h"

#include "game/data/BubbleType.h"
#include "game/player/User.h"

namespace vuzido {

namespace {

/// The tutorial level that teaches swapping deals the colours that make a swap worth while.
constexpr int SWAP_LESSON = 1;
constexpr std::string_view SWAP_LESSON_CODES = "316";

} // namespace

AbstractLauncher::AbstractLauncher(Ref<Launcher> model, Ref<QJXGridRenderer> renderer)
    : launcher(std::move(model)), _renderer(std::move(renderer)) {
    touchable = false;
    setPosition(launcher->position);
    launcher->addEventListener(Launcher::SPAWN_BALL, *this, [this] { onSpawnBall(); });
}

void AbstractLauncher::init(const DiamondGrid& grid) {
    const bool isSwapLesson = User::tutorialZone() && User::currentLevel() == SWAP_LESSON;
    for (std::size_t i = 0; i < _stack.size(); ++i) {
        // Drawn even where the lesson's code replaces it, so the lesson takes nothing away from
        // the random draws.
        const char dealt = launcher->defineNextBubulle(grid);
        _stack[i]->setType(isSwapLesson && i < SWAP_LESSON_CODES.size() ? SWAP_LESSON_CODES[i] : dealt);
    }
    removeUselessColorsFromStack(grid);
}

Ref<QJXBubble> AbstractLauncher::fire() {
    // The fired ball stays at the front of the stack until the next spawn; change, switchBubble
    // and removeUselessColorsFromStack go by this flag to leave it alone.
    _ready = false;
    return _stack.front();
}

bool AbstractLauncher::change(char code) {
    if (_ready) {
        current().setType(code);
    }
    return _ready;
}

bool AbstractLauncher::switchBubble() {
    if (_ready) {
        // The codes change places, not the sprites, so the order of the stack still matches the
        // model's.
        const char waiting = next().code();
        next().setType(current().code());
        current().setType(waiting);
        current().boing();
        next().boing();
    }
    return _ready;
}

void AbstractLauncher::updateStack(std::string_view codes) {
    // With "12" put before a stack of 3, 1 and 6, the queue is "12316" and the three sprites
    // become 1, 2 and 3.
    std::string queue(codes);
    for (const auto& bubble : _stack) {
        queue += bubble->code();
    }
    for (std::size_t i = 0; i < _stack.size(); ++i) {
        _stack[i]->setType(queue[i]);
    }
}

void AbstractLauncher::removeUselessColorsFromStack(const DiamondGrid& grid) {
    // A ball in flight keeps its colour.
    for (std::size_t i = _ready ? 0 : 1; i < _stack.size(); ++i) {
        if (const char code = _stack[i]->code(); BubbleType::isRegular(code) && !grid.colorStillInGame(code)) {
            _stack[i]->setType(grid.pickRegularColorOnDisplayedGrid());
        }
    }
}

void AbstractLauncher::onSpawnBall() {
    // Built beside the old stack, because spriteFor searches that one: a bubble that moves up
    // keeps its sprite.
    std::vector stack{spriteFor(launcher->current)};
    for (const BubbleRef& core : launcher->next) {
        stack.push_back(spriteFor(core));
    }
    _stack = std::move(stack);

    const auto regular =
        std::find_if(_stack.begin(), _stack.end(), [](const auto& one) { return BubbleType::isRegular(one->code()); });
    // When the stack holds no regular bubble, the last regular code stands, and the first of
    // REGULAR fills in if none was set.
    if (regular != _stack.end()) {
        Config::NEXT_REGULAR_BUBBLE = (*regular)->code();
    } else if (!Config::NEXT_REGULAR_BUBBLE) {
        Config::NEXT_REGULAR_BUBBLE = BubbleType::REGULAR.front();
    }
    _ready = true;
    arrangeStack();
}

Ref<QJXBubble> AbstractLauncher::spriteFor(const BubbleRef& core) const {
    const auto shown =
        std::find_if(_stack.begin(), _stack.end(), [&](const auto& one) { return one->coreBubble() == core; });
    return shown != _stack.end() ? *shown : _renderer->buildBubble({}, core);
}

} // namespace vuzido
