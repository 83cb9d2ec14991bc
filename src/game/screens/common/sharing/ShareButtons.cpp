/*
 * Sets up the icons that suit the build and the device, each with its own action. Text and
 * screenshot are made at the touch, not in the constructor, so they show the game as it is then.
 */
#include "game/screens/common/sharing/ShareButtons.h"

#include "game/data/Config.h"
#include "game/data/MemoryTracker.h"
#include "game/player/Links.h"
#include "game/screens/common/sharing/Posting.h"
#include "game/screens/common/sharing/ShareTexts.h"
#include "game/shell/Application.h"
#include "game/shell/Atlas.h"
#include "game/shell/Popup.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/logger/Log.h"

namespace vuzido {
namespace {

Sharer::Snapshot screen() {
    return Stage::getInstance().snapshot();
}

void waitIf(bool sheetOpened) {
    // The box is hidden by Posting when the sheet reports its outcome. After a fall back to the
    // web page no such report comes, so showing it then would leave it standing.
    if (sheetOpened) {
        Popup::getInstance().show("Sharing...", true);
    }
}

} // namespace

ShareButtons::ShareButtons(ShareTopic topic) : _topic(std::move(topic)) {
    MemoryTracker::track(*this, "ShareButtons");
    addIcon("sharers/twitter__icon", 1.13, [this] { waitIf(Posting::toTwitter(message(), screen())); });
    // A distribution build ends its row after the Twitter icon.
    if (Config::DISTRIBUTION) {
        return;
    }
    addIcon("sharers/facebook_icon", 0.6,
            [this] { waitIf(Posting::toFacebook(message(), screen(), Links::storeLink())); });
    addIcon("sharers/google_icon", 0.57, Links::googlePlus);
    if (Application::onPhone()) {
        // Puts up no waiting box, as no outcome callback is passed here to hide it.
        addIcon("sharers/instagram__icon", 0.6, [this] {
            log("INSTAGRAM");
            Sharer::getInstance().postInstagram(screen(), message());
        });
    }
}

void ShareButtons::addIcon(const char* texture, double scale, Callback action) {
    // Read before the new icon is added, so it is the right edge of the row so far, and the icons
    // stand side by side whatever their scales.
    const double left = localBounds().right();
    const auto icon = add<Button>(Atlas::getTexture(texture));
    icon->name = texture;
    icon->setScale(scale);
    icon->x = left;
    icon->onTriggered(*this, std::move(action));
}

std::string ShareButtons::message() const {
    return ShareTexts::about(_topic).quickPost;
}

} // namespace vuzido
