/*
 * Makes one random input at a time and returns a text that describes it. An empty text field is
 * usually filled in first; otherwise a weighted draw picks a move. Most moves take their point
 * from target(), which looks for something that listens, and fall back to a random place. All of
 * them act through the host at once, and only a resting finger is remembered from one call to the
 * next.
 */
#include "soak/monkey/Hands.h"

#include "platform/display/controls/TextInput.h"
#include "soak/monkey/Odds.h"

#include <fmt/core.h>

namespace vuzido::soak {

namespace {

// These differ from pointer 0, so that a resting finger can stay down while two others tap.
constexpr int SECOND_FINGER = 1, RESTING_FINGER = 2;
constexpr int AIMS = 30;

constexpr int KEYS[] = {Key::BACKSPACE, Key::TAB,   Key::ENTER, Key::ESCAPE, Key::SPACE, Key::END, Key::HOME, Key::LEFT,
                        Key::UP,        Key::RIGHT, Key::DOWN,  Key::DELETE, 'A',        'C',      'V',       'X'};

// Among these are bytes that are not valid UTF-8, markup, format directives, a line break and a
// very long text.
const std::string RUBBISH[] = {" ",       "x",    "Zoë 🐼 שלום", "\xFF\xC0",    "<b>&amp;</font>",
                               "{0}%s%n", "a\nb", "'; --\"",    "&sid=1#?%zz", std::string(1200, 'W')};

/// By the name of the field.
const std::map<std::string, std::vector<std::string>> PLAUSIBLE{
    {"username", {GameDriver::USERNAME, GameDriver::EMAIL, "cy"}},
    {"password", {GameDriver::PASSWORD}},
    {"pass", {GameDriver::PASSWORD}},
    {"email", {GameDriver::EMAIL, "gallant@localhost", "cy@example.org", "di@example.org"}},
};

// Something hidden or untouchable rules out all that it contains. The search goes on below a
// listener, so a container and its child can both be found.
void collectListeners(DisplayObject& object, std::vector<DisplayObject*>& found) {
    if (!object.visible || !object.touchable) {
        return;
    }
    if (object.hasEventListener(TouchEvent::TOUCH)) {
        found.push_back(&object);
    }
    if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            collectListeners(*child, found);
        }
    }
}

std::string describe(std::string_view what, Point point) {
    return fmt::format("{} {:.0f},{:.0f}", what, point.x, point.y);
}

} // namespace

std::string Hands::act() {
    // Each empty field in turn has a chance of 0.8. With two of them the first is filled in 80
    // times of 100, the second 16 times, and 4 times a move is drawn.
    for (const TextInput* field : StageQuery::all<TextInput>()) {
        if (field->text().empty() && _random.chance(0.8)) {
            return fillIn(*field);
        }
    }
    // The weights add up to 100, so each is a percentage.
    static constexpr Odds<std::string (Hands::*)()> MOVES[] = {
        {60, &Hands::tap},        {8, &Hands::tapAnywhere}, {4, &Hands::tapTwice}, {5, &Hands::tapWithTwoFingers},
        {6, &Hands::holdOrLetGo}, {4, &Hands::drag},        {2, &Hands::hover},    {1, &Hands::scroll},
        {9, &Hands::pressKey},    {1, &Hands::typeRubbish},
    };
    return (this->*draw(_random, MOVES))();
}

std::string Hands::tap() {
    const Point point = target();
    _host.tap(point);
    return describe("tap", point);
}

std::string Hands::tapAnywhere() {
    const Point point = anywhere();
    _host.tap(point);
    return describe("tap", point);
}

std::string Hands::tapTwice() {
    const Point point = target();
    _host.tap(point);
    _host.tap(point);
    return describe("tap twice", point);
}

std::string Hands::tapWithTwoFingers() {
    const Point first = target(), second = target();
    // Both fingers go down before the step and both come up before the next, so the game sees them
    // together.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        finger(0, phase, first);
        finger(SECOND_FINGER, phase, second);
        _host.step();
    }
    return describe(describe("tap", first) + " and", second);
}

// Calls alternate: one puts the finger down, the next lifts it at the same point. Whatever moves
// are drawn between the two happen with that finger resting.
std::string Hands::holdOrLetGo() {
    if (!_held) {
        _held = target();
        finger(RESTING_FINGER, TouchPhase::Began, *_held);
        _host.step();
        return describe("hold", *_held);
    }
    // Emptied as it is read, so the next call starts a new hold.
    const Point point = *std::exchange(_held, std::nullopt);
    // One time in five the touch is cancelled instead of ended, which listeners have to survive
    // too.
    if (_random.chance(0.2)) {
        _host.engine().cancelPointer(RESTING_FINGER);
    } else {
        finger(RESTING_FINGER, TouchPhase::Ended, point);
    }
    _host.step();
    return describe("let go", point);
}

std::string Hands::drag() {
    const Point from = target(), to = anywhere();
    _host.drag(from, to, _random.integer(1, 5));
    return describe(describe("drag", from) + " to", to);
}

std::string Hands::hover() {
    const Point point = target();
    _host.hover(point);
    return describe("hover", point);
}

std::string Hands::scroll() {
    const Point point = target();
    _host.wheel(point, _random.between(-20, 20));
    return describe("scroll", point);
}

std::string Hands::pressKey() {
    // Three times in ten the code is drawn from the whole range below 128 rather than from the
    // list.
    const int code = _random.chance(0.7) ? _random.pick(KEYS) : _random.integer(0, 128);
    _host.key({.keyCode = code, .shift = _random.chance(0.2), .control = _random.chance(0.2)});
    return fmt::format("key {}", code);
}

std::string Hands::typeRubbish() {
    _host.type(_random.pick(RUBBISH));
    return "type rubbish";
}

std::string Hands::fillIn(const TextInput& field) {
    const auto values = PLAUSIBLE.find(field.name);
    const std::string text = _random.chance(0.1)         ? _random.pick(RUBBISH)
                             : values != PLAUSIBLE.end() ? _random.pick(values->second)
                                                         : "Cy";
    // Built before the tap, because the input may remove the field that the reference stands for.
    std::string done = "fill in " + field.name;
    // The tap gives the field the focus, without which the text would not reach it.
    _host.tap(field.globalBounds().center());
    _host.type(text);
    return done;
}

// Reaches 20 units past every edge: on a stage 800 wide, x lies between -20 and 820.
Point Hands::anywhere() {
    constexpr double BEYOND = 20;
    const Rect stage = Stage::getInstance().area();
    return {_random.between(-BEYOND, stage.width + BEYOND), _random.between(-BEYOND, stage.height + BEYOND)};
}

// Picks a listener and a random point within its bounds, and keeps the point only if the hit test
// finds something inside that listener. A button under a popup fails the test, so another aim
// follows. After 30 failures, or with no listener at all, any place will do.
Point Hands::target() {
    Stage& stage = Stage::getInstance();
    std::vector<DisplayObject*> listeners;
    collectListeners(stage, listeners);
    for (int aim = 0; aim < AIMS && !listeners.empty(); ++aim) {
        const DisplayObject& listener = *_random.pick(listeners);
        const Rect area = listener.globalBounds();
        const Point point{area.x + area.width * _random.number(), area.y + area.height * _random.number()};
        if (const DisplayObject* hit = stage.hitTest(point); hit && hit->isInside(listener)) {
            return point;
        }
    }
    return anywhere();
}

// Points are in stage coordinates up to here; the engine takes them in those of the surface.
void Hands::finger(int id, TouchPhase phase, Point point) {
    _host.engine().pointer(id, phase, _host.toSurface(point));
}

} // namespace vuzido::soak
