#include "game/board/view/QJXLauncher.h"

#include "game/shell/Atlas.h"
#include "game/shell/BuiltIn.h"
#include "game/shell/Layout.h"

namespace vuzido {

namespace {

constexpr double ART_SCALE = 0.74;
constexpr Point BODY_TOP_CENTER{12, -60};
constexpr Point BARREL_PIVOT{54, 150};
/// In radians. It turns the aim into the barrel's rotation, and makes up for the lean of its picture.
constexpr double BARREL_TURN = -67.5;
constexpr Point SWAP_SEAT{170 * ART_SCALE, 12};
constexpr Point SPECIAL_SEAT{-169 * ART_SCALE, 12};

/// From the body's top left corner.
constexpr Point RAMP{330, -80};
/// From the ramp's top left corner: a place before the first, and how much each place lies above the one before.
constexpr Point QUEUE_START{-15, 20};
constexpr double QUEUE_CLIMB = 4;

constexpr double SPECIAL_BURST_SECONDS = 0.2;

/// On the ramp, for a bubble that many places behind the current one.
Point queuePlace(int index) {
    return QUEUE_START * asw() + Point{Config::CELL_SIZE, -asw(QUEUE_CLIMB)} * (index - 1);
}

} // namespace

QJXLauncher::QJXLauncher(Ref<Launcher> model, Ref<QJXGridRenderer> renderer)
    : AbstractLauncher(std::move(model), std::move(renderer)) {
    const auto body = Layout::picture(*this, "Launcher body", ART_SCALE);
    Layout::place(*body, Anchor::TOP, BODY_TOP_CENTER * asw());

    addRamp(body->position() + RAMP * asw());

    _barrel = add<DalloClip>(Atlas::getGameTextures("Shooter"));
    Scale::basedOnWidth(*_barrel, ART_SCALE);
    _barrel->pivotX = BARREL_PIVOT.x;
    _barrel->pivotY = BARREL_PIVOT.y;

    _burst = BuiltIn::particles(Embed::P_BOMB_PEX, Embed::P_BOMB_TEX);
    _burst->setPosition(specialSeat());
    _burst->setScale(asw());
}

void QJXLauncher::update() {
    _barrel->rotation = launcher->getAngle() + BARREL_TURN;
    if (ready()) {
        current().setPosition(loadedPosition());
        next().setPosition(swapSeat());
    }
}

void QJXLauncher::displaySpecial(char code) {
    if (!_special) {
        _special = add<QJXBubble>("character_special", CoreBubble::create(code));
        _special->setPosition(specialSeat());
        addChild(_burst)->start(SPECIAL_BURST_SECONDS);
    }
}

bool QJXLauncher::setSpecialBubble() {
    if (!_special || !change(_special->code())) {
        return false;
    }
    std::exchange(_special, nullptr)->destroy();
    current().boing();
    return true;
}

Point QJXLauncher::swapSeat() {
    return SWAP_SEAT * asw();
}

Point QJXLauncher::specialSeat() {
    return SPECIAL_SEAT * asw();
}

Point QJXLauncher::globalShooterPosition() const {
    return localToGlobal(loadedPosition());
}

/// Where the screen is too narrow for the whole queue, the ramp shrinks towards its foot.
void QJXLauncher::addRamp(Point topLeft) {
    const auto ramp = add<Sprite>();
    _queue = ramp->add<Sprite>();
    ramp->pivotY = Layout::picture(*ramp, "Ramp", ART_SCALE)->height();
    ramp->setPosition(topLeft + Point{0, ramp->pivotY});

    const double needed = queuePlace(Config::BALLS_NEXT).x + Config::CELL_SIZE * 0.9;
    ramp->setScale(std::min((ah() / 2 - topLeft.x) / needed, 1.0));
}

void QJXLauncher::arrangeStack() {
    for (int i = 0; i < std::ssize(stack()); ++i) {
        const Ref<QJXBubble>& bubble = stack()[i];
        if (i < 2) {
            addChild(bubble)->stopMoving();
        } else {
            _queue->addChild(bubble)->moveTo(queuePlace(i), i);
        }
    }
    update();
}

Point QJXLauncher::loadedPosition() const {
    return launcher->muzzle(launcher->getAngle()) - launcher->position;
}

} // namespace vuzido
