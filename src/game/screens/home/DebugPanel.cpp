/*
 * Stacks a button for each debug switch that is on, and beneath them the running clock. Each part
 * is placed at the panel's present height, so the order of calls in the constructor is the order
 * on the screen.
 */
#include "game/screens/home/DebugPanel.h"

#include "game/data/Debug.h"
#include "game/data/DebugClock.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/screens/common/Menu.h"
#include "game/shell/BuiltIn.h"
#include "game/shell/PopManager.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

namespace {

constexpr double WIDTH = 140, HEIGHT = 64, TEXT_SIZE = 20;

void addTestPrize() {
    auto& prizes = User::userVo().prizes;
    // Alternates by the number of prizes held: with none or two the new one is gems, with one it
    // is physical.
    const bool gems = prizes.size() % 2 == 0;
    // Below zero, so that it is never taken for one of the server's, and unlike that of any earlier one.
    prizes.push_back({.id = -host().device().epochMs(),
                      .prize = gems ? "250" : "Test prize",
                      .type = gems ? PrizeVO::GEMS : PrizeVO::PHYSICAL});
    User::checkPrizes();
}

} // namespace

DebugPanel::DebugPanel() {
    if (Debug::TEST_PRIZES) {
        addButton("add random\nprize", addTestPrize);
    }
    if (Debug::SHOW_PROFILE) {
        addButton("player\nprofile", [] { PopManager::getInstance().open(Pops::PROFILE); });
    }
    if (Debug::UNLOCK_ALL_BTN) {
        addButton("unlock\nworlds", [] { Debug::UNLOCK_ALL_WORLDS = Debug::UNLOCK_ALL_LEVELS = true; });
    }
    if (Debug::CLOCK) {
        addClock();
    }
}

Ref<Button> DebugPanel::createButton(std::string_view label) {
    auto button = make<Button>(BuiltIn::texture(Embed::P_RESULT_STARS_TEX));
    // Measured before the quad and the label are added, since a container's bounds take in its
    // children.
    const Rect face = button->bounds();
    const auto area = button->add<Quad>(WIDTH, HEIGHT, WHITE, 0);
    Layout::align(*area, Anchor::CENTER, face);

    TextFormat format = Menu::outlined(TEXT_SIZE);
    format.font = "Verdana";
    Layout::text(*button, area->bounds(), label, format);
    Scale::basedOnWidth(*button);
    return button;
}

void DebugPanel::addButton(std::string_view label, Callback action) {
    const auto button = createButton(label);
    // The height is read before the button is added; afterwards it would include the button itself
    // and leave a gap above it.
    Layout::place(*button, Anchor::TOP_LEFT, {0, height()});
    addChild(button)->onTriggered(*this, std::move(action));
}

void DebugPanel::addClock() {
    DebugClock& clock = DebugClock::getInstance();
    const auto label = Layout::text(*this, {0, height(), asw(WIDTH), asw(HEIGHT)}, clock.elapsedTimeFormated(),
                                    Menu::outlined(asw(TEXT_SIZE)));
    // The handler holds a plain reference to the text, so it must not run once the label is gone;
    // it is registered under the label for that reason.
    clock.addEventListener(DebugClock::SECOND, *label,
                           [&clock, &text = *label] { text.setText(clock.elapsedTimeFormated()); });
}

} // namespace vuzido
