/*
 * Tries the phone's sheet in mobile mode and falls back to the web page when there is none or it
 * does not open. The result tells the caller whether onOutcome() will follow.
 */
#include "game/screens/common/sharing/Posting.h"

#include "game/player/Links.h"
#include "game/shell/Application.h"
#include "game/shell/Popup.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"

namespace vuzido::Posting {
namespace {

void onOutcome(std::string_view outcome) {
    log("share {}", outcome == Sharer::CANCEL ? "canceled" : outcome);
    // Takes down the box that ShareButtons puts up while the sheet is open.
    Popup::getInstance().hide();
}

} // namespace

bool toTwitter(const std::string& message, Sharer::Snapshot picture) {
    log("twitter message : {}", message);
    // Counts decoded characters, not bytes: "é" is one, not two.
    log("nb char : {}", decodeUtf8(message).size());
    if (Application::MOBILE_MODE && Sharer::getInstance().postTwitterPic(message, std::move(picture), onOutcome)) {
        return true;
    }
    // The web page gets the message alone, without the picture.
    Links::twitter(message);
    return false;
}

bool toFacebook(const std::string& message, Sharer::Snapshot picture, const std::string& link) {
    log("facebook message : {}", message);
    if (Application::MOBILE_MODE &&
        Sharer::getInstance().postOnFacebook(GAME_TITLE, message, std::move(picture), link, "", onOutcome)) {
        return true;
    }
    Links::facebook(message);
    return false;
}

} // namespace vuzido::Posting
