/*
 * Stages the other speaker's entrance and chains what follows through callbacks. The constructor
 * puts the figure off stage and starts its walk, the end of the walk hands both positions to
 * talk(), and the scene's END is passed on as Event::COMPLETE. The player's figure is only read,
 * for its scale and position.
 */
#include "game/play/CutSceneIntro.h"

#include "game/data/Config.h"
#include "game/play/Character.h"
#include "game/play/cutscenes/CutScene.h"
#include "game/player/User.h"
#include "game/shell/ST.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

namespace {

constexpr double OFF_STAGE_X = 1000;
constexpr double INTERLOCUTOR_X = 360;
constexpr double WALK_SECONDS = 1;

/// From each speaker to where its speech bubbles start.
constexpr double PLAYER_SPEECH_X = 80;
constexpr double INTERLOCUTOR_SPEECH_X = -250;
constexpr double SPEECH_RISE = 90;

/// The first speaker who is not the player's character; none in a monologue.
std::optional<int> interlocutorOf(const CutSceneVO& cutScene) {
    for (const SpeechVO& line : cutScene.speech) {
        if (line.character != User::currentCharacter()) {
            return line.character;
        }
    }
    return std::nullopt;
}

} // namespace

CutSceneIntro::CutSceneIntro(const CutSceneVO& cutScene, const DisplayObject& player) {
    const std::optional<int> speaker = interlocutorOf(cutScene);
    // A monologue gets an empty sprite, so that the walk still runs and its end starts the talk in
    // the same way.
    Sprite& interlocutor = *(speaker ? add<Character>(*speaker) : add<Sprite>());
    interlocutor.touchable = false;
    interlocutor.setScale(player.scaleX);
    interlocutor.setPosition(ash(OFF_STAGE_X), player.y);
    // The right edge of the screen, counted from the left of a centred grid: a grid 600 wide on a
    // screen 700 wide gives 650.
    const double screenEdge = (Config::GRID_COLS * Config::CELL_SIZE + ah()) / 2;
    tween(interlocutor, WALK_SECONDS)
        .to(interlocutor.x, std::min(asw(INTERLOCUTOR_X), screenEdge - interlocutor.width()))
        .onEnd(*this, [this, &interlocutor, place = player.position()] { talk(place, interlocutor.position()); });
}

void CutSceneIntro::talk(Point player, Point interlocutor) {
    const auto scene = add<CutScene>(player.x + asw(PLAYER_SPEECH_X), interlocutor.x + asw(INTERLOCUTOR_SPEECH_X));
    scene->y = player.y - ash(SPEECH_RISE);
    // This converts from screen coordinates, so the scene's y has to be set before it.
    scene->setPosition();
    scene->addEventListener(CutScene::END, *this, [this] { dispatchEvent(Event::COMPLETE); });
}

} // namespace vuzido
