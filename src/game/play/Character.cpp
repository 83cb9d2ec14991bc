/*
 * Shows a figure whose clips are switched by key, and the special bubble it can hold and throw.
 * showSpecial() puts the bubble into the hands, throwSpecial() slides it away, and clearSpecial()
 * removes it, after which a new one can be shown. While a throw lasts, `_specialAnim` keeps anim()
 * from changing the clip.
 */
#include "game/play/Character.h"

#include "game/board/view/QJXBubble.h"
#include "game/data/BubbleType.h"
#include "game/data/Config.h"
#include "game/data/Debug.h"
#include "game/player/User.h"
#include "game/shell/Animation.h"
#include "game/shell/Atlas.h"
#include "game/shell/BuiltIn.h"
#include "game/shell/DalloClip.h"
#include "game/shell/ST.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Tween.h"

namespace vuzido {
namespace {

constexpr double FPS = 10;

struct Clip {
    const char* key;
    const char* suffix;
    bool loops;
};

constexpr Clip CLIPS[] = {
    {Character::NORMAL, "_normal", true},  {Character::MISTAKE, "_mistake", true},
    {Character::GOOD, "_doingWell", true}, {Character::LOSE, "_lose", false},
    {Character::WIN, "_victory", false},   {Character::SPECIAL, "_special", false},
};

/// From the middle of the figure.
constexpr Point HANDS{-10, 80};
constexpr GlowFilter SPECIAL_GLOW{.color = WHITE, .blur = 10};

constexpr double THROW_MS = 1500;
constexpr double WIND_UP_SECONDS = 0.5;
constexpr double SLIDE_SECONDS = 0.3;
constexpr double SLIDE_LENGTH = 120;
constexpr double TRAIL_SECONDS = 0.1;

/// The game atlas holds a standing figure of everyone who may speak in a cut scene.
std::vector<Texture> speakerFrames(int id) {
    // A negative id turns into a huge index here, so it takes the fallback figure as well.
    const auto index = static_cast<std::size_t>(id);
    return Atlas::getGameTextures(index < Config::CHARACTERS.size()
                                      ? "cutscenes/speaker_" + std::string(Config::CHARACTERS[index])
                                      : "sorcerer_normal");
}

} // namespace

// The figure must stay the first child, because showSpecial() measures the hands from it. A clip
// has to be playing before the bounds are read for the touch area.
Character::Character(int characterId) : _id(characterId) {
    const auto figure = add<Sprite>();
    figure->touchable = false;
    addClips(*figure);
    anim(NORMAL);

    const Rect frame = figure->bounds();
    _touchArea = add<Quad>(frame.width / 2, frame.height / 2, WHITE, Debug::GRAPHIC_DEBUG ? 0.4 : 0);
    // Centred across the figure: a frame 200 wide gives an area 100 wide that starts at 50.
    _touchArea->setPosition(frame.width / 4, std::max(frame.height / 2 - asw(75), 0.0));
    _touchArea->touchable = false;
}

// The player's current character gets the full set of clips; anyone else gets only NORMAL, from
// the game atlas.
void Character::addClips(Sprite& figure) {
    _clip = make<Animation>(figure);
    if (_id != User::currentCharacter()) {
        _clip->add(NORMAL, make<DalloClip>(speakerFrames(_id), FPS));
        return;
    }
    // Unlike speakerFrames(), `at` throws for an id outside the list.
    const std::string who(Config::CHARACTERS.at(static_cast<std::size_t>(_id)));
    for (const Clip& described : CLIPS) {
        const auto clip = make<DalloClip>(Atlas::getCharacterTextures(who + described.suffix), FPS);
        if (!described.loops) {
            clip->stopAtEnd();
        }
        _clip->add(described.key, clip);
    }
}

void Character::anim(std::string_view key) {
    if (!_specialAnim.active()) {
        _clip->play(key);
    }
}

void Character::pause() {
    _clip->pause();
}

void Character::resume() {
    _clip->resume();
}

void Character::showSpecial() {
    if (_specialBubble) {
        return;
    }
    // The first child is the figure itself, so the particles and bubble do not affect the
    // measurement.
    const Point hands = children().front()->bounds().center() + HANDS;
    if (!_particles) {
        _particles = addChild(BuiltIn::particles(Embed::P_STARS_PEX, Embed::P_STARS_TEX));
    }
    _particles->emitter = hands;
    _particles->start();

    _specialBubble = add<QJXBubble>("character_special", CoreBubble::create(BubbleType::specialOf(_id)));
    _specialBubble->clearScale();
    _specialBubble->setPosition(hands);
    _specialBubble->filter = SPECIAL_GLOW;
}

void Character::throwSpecial() {
    if (!_specialBubble) {
        return;
    }
    // Has to come before the timer starts, since anim() ignores requests while the timer is
    // active.
    anim(SPECIAL);
    _specialAnim.cancel();
    // The callback is empty because only the timer's active state counts. It holds the clip for
    // 1.5 seconds, while the bubble is gone after 0.5 + 0.3 = 0.8.
    _specialAnim = setTimeout(*this, THROW_MS, [] {});
    _particles->stop(true);

    tween(*_specialBubble, SLIDE_SECONDS)
        .delay(WIND_UP_SECONDS)
        .to(_specialBubble->x, _specialBubble->x + ash(SLIDE_LENGTH) / scaleX)
        .ease(Ease::Linear)
        .onUpdate(*this,
                  [this] {
                      _particles->emitter.x = _specialBubble->x;
                      // Each update extends the emission by 0.1 seconds, so the trail lasts as
                      // long as the slide.
                      _particles->start(TRAIL_SECONDS);
                  })
        .onEnd(*this, [this] { clearSpecial(); });
}

void Character::clearSpecial() {
    // The member is emptied at once, which makes a second call do nothing.
    if (const auto bubble = std::exchange(_specialBubble, nullptr)) {
        bubble->removeFromParent(true);
        _particles->stop();
    }
}

void Character::destroy() {
    clearSpecial();
    _clip->dispose();
    removeFromParent(true);
}

} // namespace vuzido
