/*
 * Fills the card of a prize popup with one of two sets of lines, chosen by whether the prize names
 * a friend, and then asks for the picture. The picture is added by a callback, so the card is
 * complete without it. A picture that can't be had leaves its room empty and an error in the log.
 */
#include "game/screens/prizes/PhysicalPrize.h"

#include "game/data/Colors.h"
#include "game/data/Settings.h"
#include "game/screens/common/Card.h"
#include "game/shell/PictureLoader.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Url.h"

namespace vuzido {
namespace {

constexpr Point TITLE{222, 14}, PANDA{476, -8}, BALLOONS{50, 400};
// Both rooms have their middle at x = 277, close to that of the card. The matching one is 80 lower
// in height, because more lines share the card.
constexpr Rect PLAIN_ROOM{117, 205, 320, 280}, MATCHING_ROOM{117, 250, 320, 200};
constexpr double ENTRY_Y = 525, WON_Y = 568;
constexpr double FRIEND_Y = 212, MATCH_Y = 476, PRIZE_Y = 514, NOTE_Y = 574;
constexpr double TEXT_SIZE = 23, PRIZE_SIZE = 32;

/// An address without a scheme names a picture on the server's own site, and never a local file.
std::string absolute(const std::string& address) {
    // A colon anywhere counts as a scheme. An empty address stays empty and is turned down by the
    // web test in `fetchPicture`.
    if (address.empty() || contains(address, ":")) {
        return address;
    }
    const std::string& server = Settings::current().server;
    // The search starts after the 8 characters of the scheme, so its own slashes don't count, and
    // the path is cut off. If no slash is found, the whole server address is kept.
    const std::string site = server.substr(0, server.find('/', std::string_view("https://").size()));
    return site + (address.front() == '/' ? "" : "/") + address;
}

void reportMissingPicture() {
    error("error while loading prize picture");
}

} // namespace

void PhysicalPrize::decorate(Card& card) {
    const std::string& title = _prizeVo.prize;
    const bool matching = !_prizeVo.from.empty();
    const Rect room = matching ? MATCHING_ROOM : PLAIN_ROOM;

    _fireworks();
    _addBrust({}, card.underlayAt(room.center()), BurstColor::White);
    card.picture("prize/You_Won", TITLE);
    card.picture("prize/Panda", PANDA);
    card.picture("prize/Ballons", BALLOONS);
    if (matching) {
        card.line(FRIEND_Y, friendIn("Your friend ", " Won", TEXT_SIZE, card.lineWidth()) + "\n" + title, TEXT_SIZE);
        card.line(MATCH_Y, "and YOU have won a Matching Prize of", TEXT_SIZE);
        card.line(PRIZE_Y, title, PRIZE_SIZE, Colors::DARK_BLUE);
        addRichLine(card, NOTE_Y, thanksForReferring());
    } else {
        card.line(ENTRY_Y, "Your Matching Prize Entry", TEXT_SIZE);
        card.line(WON_Y, "WON " + title, PRIZE_SIZE);
    }
    fetchPicture(card, room);
}

ShareTopic PhysicalPrize::shareTopic() const {
    return {ShareScreen::Physical, _prizeVo.prize};
}

void PhysicalPrize::fetchPicture(Card& card, const Rect& room) {
    const std::string address = absolute(_prizeVo.imageURL);
    if (!Url::isWeb(address)) {
        reportMissingPicture();
        return;
    }
    // `room` is captured by value, because the reference leads to a local variable of `decorate`
    // that may be gone when the picture arrives.
    loadPicture(card, address, [&card, room](const Texture& texture) {
        if (!texture) {
            reportMissingPicture();
            return;
        }
        const auto picture = card.add<Image>(texture);
        picture->name = "prizePicture";
        // Pictures are scaled down but not up: 300 by 250 keeps its size in the plain room and is
        // scaled in the matching one, which is 200 high.
        if (texture.width() > room.width || texture.height() > room.height) {
            Scale::scaleClip(*picture, room.width, room.height);
        }
        Layout::align(*picture, Anchor::CENTER, room);
    });
}

} // namespace vuzido
