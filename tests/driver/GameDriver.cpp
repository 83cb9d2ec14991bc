/*
 * Runs the game by handing touches, keys and time to the host, and learns the outcome by asking
 * the page, popup and message services what is showing. Requests go to the in-process backend
 * instead of a network. The higher-level actions are built from taps and from waits, which step
 * the host until a condition holds. Names of missing pictures pile up while the host runs and
 * become an exception once it returns. The constructor prepares the parameters and session that
 * `boot` starts from.
 */
#include "driver/GameDriver.h"

#include "game/app/Main.h"
#include "game/data/Pops.h"
#include "game/data/Settings.h"
#include "game/player/User.h"
#include "game/shell/Atlas.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"
#include "platform/display/Image.h"
#include "platform/runtime/Strings.h"
#include "support/LocalBackend.h"

#include <fmt/core.h>

namespace vuzido {

// The host takes the backend's settings as its start parameters, so `_backend` has to stay
// declared before `_host`.
GameDriver::GameDriver(const GameOptions& options)
    : _backend(std::make_unique<LocalBackend>()), _host({.device = options.device,
                                                         .parameters = _backend->settings(),
                                                         .nativeSharing = options.nativeSharing,
                                                         .seed = options.seed}) {
    _host.http().network = [this](const HttpRequest& request) { return _backend->answer(request); };
    _host.setParameter(Settings::DEV_PARAMETER, options.dev ? "true" : "false");
    if (options.player == Player::Guest) {
        return;
    }

    const bool byDevice = options.player == Player::Device;
    User::init();
    _sessionId = byDevice ? _backend->addDevice(User::deviceID()) : _backend->addMember(EMAIL, PASSWORD);
    // An installed game gets its session registered through `User`, any other gets it as the `sid`
    // parameter. Either has to be in place before `boot`.
    if (options.device.installed) {
        User::registerLocalSID(_sessionId, byDevice);
    } else {
        _host.setParameter("sid", _sessionId);
    }
}

// Defined here because destroying the `unique_ptr` needs the complete `LocalBackend`, which the
// header only declares.
GameDriver::~GameDriver() = default;

void GameDriver::boot() {
    Settings::load(_host.parameters());
    _host.start([] { return make<Main>(); });
    Atlas::signals().missing.connect(_watching, [this](std::string_view name) { _missingPictures.emplace_back(name); });
}

void GameDriver::launch() {
    boot();
    // The loader must be seen first: before it appears, the second wait would be satisfied at
    // once.
    waitForPopup(Pops::LOADER);
    waitUntil([this] { return popup() != Pops::LOADER; }, "the loader to go");
}

void GameDriver::step(int steps) {
    _host.step(steps);
    checkPictures();
}

void GameDriver::pass(double milliseconds) {
    _host.pass(milliseconds);
    checkPictures();
}

void GameDriver::waitUntil(const std::function<bool()>& condition, std::string_view what, double maxMs) {
    // The condition is tested before the first step, so one that already holds costs no time. The
    // limit counts simulated milliseconds, not real ones.
    for (int steps = 0; !condition(); ++steps) {
        if (steps * Clock::STEP_MS > maxMs) {
            fail(fmt::format("waited in vain for {}", what));
        }
        step();
    }
}

void GameDriver::waitForPage(std::string_view id) {
    waitUntil([&] { return page() == id && popup() != Pops::LOADER; }, fmt::format("the page \"{}\"", id));
}

void GameDriver::waitForPopup(std::string_view id) {
    waitUntil([&] { return popup() == id; }, fmt::format("the popup \"{}\"", id));
}

std::string GameDriver::page() const {
    return PageManager::getInstance().getCurrentId();
}

std::string GameDriver::popup() const {
    return PopManager::getInstance().getCurrentId();
}

std::string GameDriver::message() const {
    const Popup* box = Runtime::findService<Popup>();
    return box && box->shown() ? box->message().text() : "";
}

std::vector<DisplayObject*> GameDriver::pictures(std::string_view name) const {
    return StageQuery::all([wanted = Atlas::findTexture(name)](DisplayObject& object) {
        const auto* image = dynamic_cast<Image*>(&object);
        // Without the test of `wanted`, a null texture would match images that have none either.
        return wanted && image && image->texture == wanted;
    });
}

void GameDriver::tap(Point point) {
    _host.tap(point);
    checkPictures();
}

void GameDriver::tapPicture(std::string_view name, std::size_t index) {
    const auto found = pictures(name);
    if (index >= found.size()) {
        fail(fmt::format("no picture \"{}\" to touch", name));
    }
    tap(*found[index]);
}

void GameDriver::tapText(std::string_view part, std::size_t index) {
    const auto found = StageQuery::texts(part);
    if (index >= found.size()) {
        fail(fmt::format("no text \"{}\" to touch", part));
    }
    tap(*found[index]);
}

void GameDriver::dismissMessage() {
    if (message().empty()) {
        fail("no message to dismiss");
    }
    tap(Popup::getInstance().popup());
}

void GameDriver::logInThroughTheForm() {
    tapPicture("Connect_Button");
    // No field is touched first, so the address field must have the focus once the form opens.
    _host.type(EMAIL);
    _host.key({Key::TAB});
    _host.type(PASSWORD);
    _host.key({Key::ENTER});
    waitUntil(User::loggedIn, "the login");
    waitForPopup("");
}

void GameDriver::checkPictures() {
    if (!_missingPictures.empty()) {
        // The list is emptied before the throw, so a caller that catches the error is not told of
        // the same pictures again at the next step.
        fail("no atlas holds: " + join(std::exchange(_missingPictures, {}), ", "));
    }
}

void GameDriver::fail(std::string_view what) const {
    throw std::runtime_error(
        fmt::format("{} (page \"{}\", popup \"{}\", message \"{}\")", what, page(), popup(), message()));
}

} // namespace vuzido
