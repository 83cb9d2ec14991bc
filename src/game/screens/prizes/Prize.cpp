/*
 * Fills the card for a prize of gems and tells the base class how many to credit. The prize's text
 * is shown as it stands and is read as a number for the credit alone. A prize that names a friend
 * gets the matching layout; otherwise the lines speak of the player's own entry and of what the
 * referrer won.
 */
#include "game/screens/prizes/Prize.h"

#include "game/data/Colors.h"
#include "game/player/User.h"
#include "game/screens/common/Card.h"
#include "game/shell/TextUtils.h"
#include "platform/display/text/OutsideName.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Xml.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

constexpr double TITLE_Y = 14, FRIEND_Y = 214, ENTRY_Y = 456, AMOUNT_Y = 500, NOTE_Y = 568;
constexpr double TEXT_SIZE = 24, AMOUNT_SIZE = 42;

// Where the chest's middle stands on the card, and its size. The burst behind it uses the same
// height, so the two move together.
struct Chest {
    double y;
    double scale;
};

/// The chest makes room for the line about the friend.
constexpr Chest PLAIN_CHEST{312, 1.35}, MATCHING_CHEST{342, 1.1};

} // namespace

void Prize::decorate(Card& card) {
    const std::string& amount = _prizeVo.prize;
    const bool matching = !_prizeVo.from.empty();
    const Chest chest = matching ? MATCHING_CHEST : PLAIN_CHEST;

    _addBrust({}, card.underlayAt({MIDDLE, chest.y}), BurstColor::White);
    card.picture("titles/Matching_Prizes", {MIDDLE, TITLE_Y});
    card.picture("bonus_code/Filled_Treasure_Box", {MIDDLE, chest.y}, chest.scale);
    card.line(AMOUNT_Y, "WON " + amount + " GEMS!", AMOUNT_SIZE, matching ? Colors::DARK_BLUE : BLACK);
    if (matching) {
        const std::string friendWon = friendIn("Your friend ", " Won a Prize of", TEXT_SIZE, card.lineWidth());
        card.line(FRIEND_Y, fmt::format("{}\n{} Gems", friendWon, amount), TEXT_SIZE);
        card.line(ENTRY_Y, "and YOU have won a Matching Prize", TEXT_SIZE);
        addRichLine(card, NOTE_Y, thanksForReferring());
    } else {
        card.line(ENTRY_Y, "Your Matching Prize Entry", TEXT_SIZE);
        // The last argument holds the words that share the name's line, so the name is fitted to
        // what they leave of the width.
        const std::string referrer = outsideName(User::userVo().refererName, TextUtils::format(RICH_SIZE, BLACK),
                                                 RICH_WIDTH, "Your Friend  also won a");
        // This line is read as HTML, so a "<" or "&" in the name or the amount must be escaped or
        // it would be taken for markup.
        addRichLine(card, NOTE_Y,
                    fmt::format("Your Friend <font color='{}'>{}</font> also won a<br />Matching Prize of {} Gems!",
                                Colors::HTML_DARK_BLUE, Xml::escape(referrer), Xml::escape(amount)));
    }
    // The base class credits the gems after `decorate` and then updates the currency box, so the
    // box is asked for here.
    _setCurrency(false);
}

ShareTopic Prize::shareTopic() const {
    return {ShareScreen::Prize, _prizeVo.prize + " Gems"};
}

double Prize::gemsWon() const {
    // A text that can't be read as a number gives 0.
    return parseNumber(_prizeVo.prize).value_or(0);
}

} // namespace vuzido
