/*
 * Moves the bird through its phases with a named timer, while a tween carries it across the screen
 * and Animation swaps the clips. show() leads through nextPhase() to the panel, where the bird
 * rests with its sign up until hide() sends it back. `_hidePosition` holds the parking place from
 * show() until the return flight ends, and so also tells pause() whether there is anything to
 * hold.
 */
#include "game/play/hud/ShopBird.h"

#include "game/data/MorTimer.h"
#include "game/shell/Animation.h"
#include "game/shell/Atlas.h"
#include "game/shell/DalloClip.h"
#include "game/shell/ST.h"
#include "platform/runtime/Tween.h"

namespace vuzido {
namespace {

constexpr char TIMER[] = "bird";
constexpr double FPS = 10;
constexpr double FLIGHT_MS = 3000;
constexpr double SIGN_MS = 200;
/// On a narrow phone the clear margin of its pictures lies over the launcher's next bubble.
constexpr double CLEAR_MARGIN = 26;

struct Clip {
    const char* key;
    std::string_view frames;
    bool loops;
};

constexpr Clip FLYING{"flying", "bird/Shop bird animation_flying", true};
constexpr Clip PREPARE{"prepare", "bird/Shop bird animation_preparing for landing", true};
constexpr Clip LANDING{"landing", "bird/Shop bird animation_landing", false};
constexpr Clip PANEL_SHOW{"panel_show", "bird/Shop bird animation_shop sign", false};
constexpr Clip PANEL_HIDE{"panel_hide", "bird/Shop bird animation_shop hide", false};

MorTimer& timer() {
    return MorTimer::getInstance(TIMER);
}

} // namespace

ShopBird::ShopBird() : _animation(make<Animation>(*this)) {
    touchable = false;
    useHandCursor = true;
    for (const Clip& described : {FLYING, PREPARE, LANDING, PANEL_SHOW, PANEL_HIDE}) {
        const auto clip = make<DalloClip>(Atlas::getGameTextures(described.frames), FPS);
        if (!described.loops) {
            clip->stopAtEnd();
        }
        _animation->add(described.key, clip);
    }
}

void ShopBird::show() {
    touchable = true;
    // A stored place wins over the current one. If the bird is called again before it is back, it
    // still returns to its parking place and not to a point in mid-air.
    _hidePosition = _hidePosition.value_or(position());
    _phase = Phase::Show;
    _animation->play(FLYING.key);
    tween(*this, FLIGHT_MS / 1000).to(x, ah() * 3 / 4).to(y, aw() - asw(150));
    // The timer fires at half the flight: at 1.5 s the bird prepares, and at 3 s, as the flight
    // ends, it lands. The delay is then cut to 200 ms for the sign.
    timer().start(*this, FLIGHT_MS / 2, [this] { nextPhase(); });
}

void ShopBird::nextPhase() {
    switch (_phase) {
    case Phase::Show:
        _phase = Phase::Prepare;
        _animation->play(PREPARE.key);
        break;
    case Phase::Prepare:
        _phase = Phase::Landing;
        _animation->play(LANDING.key);
        timer().delay(SIGN_MS);
        break;
    // This is reached from Landing. The timer stops here, so the sign stays up for as long as
    // nobody calls hide().
    default:
        _phase = Phase::Panel;
        _animation->play(PANEL_SHOW.key);
        timer().stop();
    }
}

void ShopBird::hide() {
    if (!showing()) {
        return;
    }
    touchable = false;
    // The phase changes before the flight back, so showing() is false at once, and a second hide()
    // does nothing while the bird is leaving.
    _phase = Phase::Hide;
    _animation->play(PANEL_HIDE.key);
    timer().start(
        *this, SIGN_MS, [this] { flyAway(); }, 1);
}

void ShopBird::flyAway() {
    _animation->play(FLYING.key);
    tween(*this, FLIGHT_MS / 1000)
        .to(x, _hidePosition->x)
        .to(y, _hidePosition->y)
        .ease(Ease::Linear)
        .onEnd(*this, [this] {
            _animation->pause();
            // Forgetting the place lets the next show() record it afresh, and makes pause() pass
            // over a parked bird.
            _hidePosition.reset();
            MorTimer::killInstance(TIMER);
        });
}

void ShopBird::pause(bool value) {
    // A clip that is paused goes back to its start, which would take the sign down.
    if (!_hidePosition || _phase == Phase::Panel) {
        return;
    }
    if (value) {
        timer().pause();
        _animation->pause();
    } else {
        timer().resume();
        _animation->resume();
    }
}

DisplayObject* ShopBird::hitTest(Point local) {
    // The limit is in the bird's own units, before scaling. A touch at x = 25 goes through to what
    // lies beneath, and one at 26 is tested as usual.
    return local.x >= CLEAR_MARGIN ? Sprite::hitTest(local) : nullptr;
}

void ShopBird::destroy() {
    // The timer goes first, so that no phase change can reach the animation once it is disposed
    // of.
    MorTimer::killInstance(TIMER);
    _hidePosition.reset();
    _animation->dispose();
    removeFromParent(true);
}

} // namespace vuzido
