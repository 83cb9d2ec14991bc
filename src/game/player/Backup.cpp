/*
 * Weighs the stars of a progression document against those of the member's copy in the local
 * store. `check` only compares, while `update` compares and then replaces the copy; both leave the
 * verdict and the alert to `alertIfStarsLost`. The stored copy is the one state they share, and
 * `recorver` hands it back as text.
 */
#include "game/player/Backup.h"

#include "game/data/Tools.h"
#include "game/player/Cookie.h"
#include "game/player/ProgressionDocument.h"
#include "platform/logger/Log.h"

namespace vuzido::Backup {
namespace {

std::string storeKey(const std::string& username) {
    return "backup_" + username;
}

double starsOf(const std::string& xml) {
    return ProgressionDocument::totalStars(XmlDocument(xml).root());
}

// Only a declaration at the very first character is cut, closing mark included. One that never
// closes leaves the text whole.
std::string withoutDeclaration(const std::string& xml) {
    const auto end = xml.starts_with("<?") ? xml.find("?>") : std::string::npos;
    return end == std::string::npos ? xml : xml.substr(end + 2);
}

// An equal total is no loss: against a copy with 120 stars, a document with 120 passes and one
// with 119 sends the alert. The copy is left alone here, so a repeated call with 119 alerts again.
bool alertIfStarsLost(const std::string& xml, const UserVO& member) {
    const double backupStars = starsOf(Cookie::read(storeKey(member.username)).text());
    const double currentStars = starsOf(xml);
    // Without stars in the copy there is nothing to lose, whatever total the document states.
    if (backupStars <= 0 || currentStars >= backupStars)
        return false;
    Tools::sendAlertEmail(member.username, backupStars, currentStars, member.toString());
    return true;
}

} // namespace

bool check(const std::string& xml, const UserVO& member) {
    if (member.username.empty())
        return true;
    if (alertIfStarsLost(xml, member)) {
        error("Critical problem...");
        return false;
    }
    log("Everything is ok");
    return true;
}

void update(const std::string& xml, const UserVO& member) {
    if (member.username.empty()) {
        log("NO USERNAME, NO BACKUP");
    } else if (alertIfStarsLost(xml, member)) {
        error("Something goes wrong here :/ send email");
    } else {
        log("!!!!!!!!!!!Register backup !!!!!!!!!!");
        // The comparison must come before this write, which replaces the very stars it compares
        // with.
        Cookie::write(storeKey(member.username), withoutDeclaration(xml));
    }
}

std::optional<std::string> recorver(const std::string& username) {
    std::string copy = Cookie::read(storeKey(username)).text();
    if (username.empty() || !XmlDocument(copy))
        return std::nullopt;
    return copy;
}

} // namespace vuzido::Backup
