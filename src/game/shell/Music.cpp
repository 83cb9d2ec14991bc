/*
 * Keeps the id of the loop now playing in a runtime service and names it to the sound manager on
 * each stop, mute and unmute. An empty id means that no loop is on.
 */
#include "game/shell/Music.h"

#include "game/data/Config.h"
#include "game/shell/SoundManager.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::Music {

namespace {

struct Playing {
    std::string id;
};

std::string& current() {
    return Runtime::service<Playing>().id;
}

} // namespace

void play(std::string_view id) {
    if (id == current()) {
        return;
    }
    log("Music play : {}, current : {}, volume : {}", id, current(), Config::MUSIC_VOLUME);
    // Comes before the new id is stored, because stop() finds the old loop by the stored id and
    // then clears it.
    stop();
    SoundManager::getInstance().playLoop(id, Config::MUSIC_VOLUME);
    current() = id;
}

void stop() {
    SoundManager::getInstance().stopLoop(current());
    current().clear();
}

void mute() {
    SoundManager::getInstance().updateLoopTransform(current(), 0);
}

void unmute() {
    SoundManager::getInstance().updateLoopTransform(current(), Config::MUSIC_VOLUME);
}

} // namespace vuzido::Music
