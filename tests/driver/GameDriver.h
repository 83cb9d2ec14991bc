/// The whole game on the headless host, against the real server's rules, for tests and tools.
///
///     GameDriver game({.player = Player::Member});
///     game.launch();
///     game.tapPicture("buttons/Play_Button");
///     game.waitForPage(Pages::CHARACTER_SELECTION);
///
/// What does not go as asked throws std::runtime_error, with what the screen shows. So does a picture that the game
/// asks for and no atlas holds.
#pragma once

#include "driver/StageQuery.h"
#include "platform/hosts/headless/HeadlessHost.h"

namespace vuzido {

class LocalBackend;

enum class Player {
    Guest,  ///< Not on the web's release build, which refuses to start without a session.
    Device, ///< Registered by device, under the founder.
    Member, ///< Ann Archer, with the user name, address and password below.
};

struct GameOptions {
    DeviceFacts device = HeadlessHost::desktop();
    Player player = Player::Guest;
    bool dev = false;
    bool nativeSharing = false;
    std::uint64_t seed = 1;
};

class GameDriver final {
public:
    static constexpr char USERNAME[] = "ann";
    static constexpr char EMAIL[] = "ann@example.org";
    static constexpr char PASSWORD[] = "secret-1";

    /// Nothing runs yet, so the server and the host can be prepared.
    explicit GameDriver(const GameOptions& options = {});
    ~GameDriver();

    HeadlessHost& host() { return _host; }
    LocalBackend& backend() { return *_backend; }
    /// The session that the player began with; empty for a guest.
    const std::string& sessionId() const { return _sessionId; }

    /// Makes the main object, without a step: switches of Config and Debug can still be set. A second call is a
    /// restart, with the same store and server.
    void boot();
    /// Boots, and waits until the loader has gone.
    void launch();

    void step(int steps = 1);
    void pass(double milliseconds);
    void waitUntil(const std::function<bool()>& condition, std::string_view what, double maxMs = 20'000);
    void waitForPage(std::string_view id);
    /// The empty id waits until no popup is shown.
    void waitForPopup(std::string_view id);

    std::string page() const;
    std::string popup() const;
    /// The message box's text; empty when it is hidden.
    std::string message() const;
    bool showsText(std::string_view part) const { return !StageQuery::texts(part).empty(); }
    bool showsPicture(std::string_view name) const { return !pictures(name).empty(); }
    /// The visible images of that atlas picture, topmost first.
    std::vector<DisplayObject*> pictures(std::string_view name) const;

    /// Real touches, in the middle of the thing: whatever lies over it takes them instead.
    void tap(Point point);
    void tap(const DisplayObject& object) { tap(object.globalBounds().center()); }
    void tapPicture(std::string_view name, std::size_t index = 0);
    void tapText(std::string_view part, std::size_t index = 0);
    void dismissMessage();
    /// Touches Connect on the home page and logs in as Ann through the form, as a player would.
    void logInThroughTheForm();

private:
    void checkPictures();
    [[noreturn]] void fail(std::string_view what) const;

    std::unique_ptr<LocalBackend> _backend;
    std::vector<std::string> _missingPictures;
    HeadlessHost _host;
    std::string _sessionId;
    Owner _watching;
};

} // namespace vuzido
