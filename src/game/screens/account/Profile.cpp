/*
 * Prints the player's profile and record as one block of text on a panel that nearly fills the
 * screen. listing() first drops the members whose key names a session, at any depth, then formats
 * the rest and masks the player's own session id wherever it still occurs in a member's text.
 */
#include "game/screens/account/Profile.h"

#include "game/player/User.h"
#include "game/shell/CrossButton.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

constexpr double MARGIN = 25, PADDING = 12, TEXT_SIZE = 16;

// Case, underscores and hyphens are ignored, so "Session-ID" is compared as "sessionid". "sid" has
// to be the whole key, because as a fragment it would also hide keys such as "president".
bool namesASession(const std::string& key) {
    const std::string plain = replaceAll(replaceAll(toLower(key), "_", ""), "-", "");
    return plain == "sid" || plain == "session" || contains(plain, "sessionid") || contains(plain, "sessid");
}

// Rebuilds arrays and objects from filtered copies by calling itself on their contents. Plain
// values come back unchanged.
Json withoutSessions(const Json& value) {
    if (value.isArray()) {
        std::vector<Json> items = value.items();
        std::transform(items.begin(), items.end(), items.begin(), withoutSessions);
        return Json::array(items);
    }
    std::vector<Json::Member> kept;
    for (const auto& [key, member] : value.members()) {
        if (!namesASession(key)) {
            kept.emplace_back(key, withoutSessions(member));
        }
    }
    return value.isObject() ? Json::object(kept) : value;
}

std::string listing() {
    const UserVO& player = User::userVo();
    std::string lines;
    for (const auto& [key, value] : withoutSessions(player.profile).members()) {
        // These keys are skipped at the top level only; the same names deeper inside a value are
        // still printed.
        if (key != "MembersProfile" && !contains(key, "Avatar")) {
            lines += fmt::format(" {} - > {}\n", key, value.text());
        }
    }
    lines += fmt::format("{}\nregistered with a device : {}", player.toString(), User::isRegisteredByDevice());
    // The id may also sit under any other key, or inside an address.
    return player.guest() ? lines : replaceAll(lines, player.sessionID, "(hidden)");
}

} // namespace

void Profile::construct() {
    AppPop::construct();
    const Rect panel = ST::screen().inflated(-asw(MARGIN));
    _flatContent->add<Quad>(panel.width, panel.height)->setPosition(panel.topLeft());
    const TextFormat format{.font = "Verdana", .size = asw(TEXT_SIZE), .hAlign = HAlign::Left, .shrinkToFit = true};
    Layout::text(*_flatContent, panel.inflated(-asw(PADDING)), listing(), format)->border = true;
    _flattenAssets();

    // The cross is added to content, apart from the panel and text that were flattened above.
    const auto cross = content->add<CrossButton>();
    Scale::basedOnHeight(*cross);
    Layout::align(*cross, Anchor::TOP_RIGHT, panel);
    cross->onTriggered(*this, closePop);
}

} // namespace vuzido
