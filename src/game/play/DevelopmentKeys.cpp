/*
 * Binds letters to launcher changes and digits to power levels on one keyboard control, which it
 * returns without starting it. Where the keys are not wanted it returns null, so a caller has to
 * test the result before it uses it.
 */
#include "game/play/DevelopmentKeys.h"

#include "game/board/view/AbstractLauncher.h"
#include "game/data/BubbleType.h"
#include "game/player/User.h"
#include "game/shell/Application.h"
#include "platform/display/Stage.h"

namespace vuzido {

namespace {

using namespace BubbleType;

constexpr std::array SPECIALS_FROM_A{SPECIAL_FLAME,     SPECIAL_FREEZE, SPECIAL_MUSIC,   SPECIAL_PAINT,
                                     SPECIAL_LIGHTNING, SPECIAL_BOMB,   SPECIAL_RAINBOW, SPECIAL_TIME_STOP};
constexpr int POWER_LEVELS = 5;

} // namespace

Ref<KeyboardControl> makeDevelopmentKeys(const Ref<AbstractLauncher>& launcher) {
    if (Application::onPhone() || Config::DISTRIBUTION) {
        return nullptr;
    }
    auto keys = make<KeyboardControl>(Stage::getInstance());
    int key = 'A';
    for (const char code : SPECIALS_FROM_A) {
        // A code's place in the table decides its key, so inserting one shifts the keys of those
        // behind it.
        keys->notify(key++, [launcher, code] { launcher->change(code); });
    }
    for (int level = 1; level <= POWER_LEVELS; ++level) {
        keys->notify('0' + level, [level] { User::switchLevel(level); });
    }
    return keys;
}

} // namespace vuzido
