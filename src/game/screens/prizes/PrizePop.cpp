/*
 * Takes the prize from the opening parameters, builds the card around what the subclass adds, and
 * then shows it as history or announces it. Announcing changes the user data first and saves next,
 * and the save's callback brings the buttons. `_prizeVo` must be filled before `decorate`, because
 * the subclass reads it there.
 */
#include "game/screens/prizes/PrizePop.h"

#include "game/data/Colors.h"
#include "game/data/OpenParams.h"
#include "game/player/User.h"
#include "game/screens/common/Card.h"
#include "game/screens/common/CurrencyBox.h"
#include "game/shell/TextUtils.h"
#include "platform/display/text/OutsideName.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Xml.h"

namespace vuzido {
namespace {

constexpr double GREETING_Y = 104, GREETING_SIZE = 40, NAME_Y = 153, NAME_SIZE = 45;
constexpr double RICH_HEIGHT = 76;

} // namespace

PrizePop::PrizePop() {
    _backgroundTexture = "pirate_background";
}

void PrizePop::construct() {
    AppPop::construct();
    const auto* opening = params().find<PrizeParams>();
    // Without a prize there is nothing to show, so the popup closes before a card is built.
    if (!opening) {
        closePop();
        return;
    }
    _prizeVo = opening->prizeVo;
    _history = opening->history;

    Card& card = *content->add<Card>(SIZE);
    card.frame(Box::SKY);
    card.line(GREETING_Y, "Congratulations!", GREETING_SIZE);
    card.line(NAME_Y, toUpper(outsideName(User::userVo().fullName)), NAME_SIZE, Colors::DARK_BLUE);
    decorate(card);
    // Made before the choice below, as both ways set its visibility.
    _btnAwesome = card.button("Awesome_Button", {MIDDLE, SIZE.y}, [this] { _onClose(); });

    if (_history) {
        _showButtons();
    } else {
        announcePrize();
    }
}

void PrizePop::announcePrize() {
    // Hidden until the save calls back, so that it can't lead on to the next prize in between.
    _btnAwesome->visible = false;
    _validPrize();
    _addSavingText();
    User::save(*this, [this] { _showButtons(); });
}

void PrizePop::_validPrize() {
    User::userVo().markNotified(_prizeVo.id);
    User::userVo().creditPrize(_prizeVo.id, gemsWon());
    // The currency box may be missing, as not each kind of prize asks for one.
    if (_currency) {
        _currency->update();
    }
}

void PrizePop::_showButtons() {
    _btnAwesome->visible = true;
    // Also runs for history, where no saving text was added.
    _removeSavingText();
    _addSharingButton(shareTopic());
}

void PrizePop::_onClose() const {
    // For history the test ends before `checkPrizes`, so a look at an old prize doesn't start the
    // next announcement.
    if (_history || !User::checkPrizes()) {
        closePop();
    }
}

// `middle` is the height of the box's centre: 574 gives a box from 536 to 612.
void PrizePop::addRichLine(Card& card, double middle, std::string_view html) {
    TextFormat format = TextUtils::format(RICH_SIZE, BLACK);
    format.html = true;
    card.text({MIDDLE - RICH_WIDTH / 2, middle - RICH_HEIGHT / 2, RICH_WIDTH, RICH_HEIGHT}, html, std::move(format));
}

std::string PrizePop::thanksForReferring() const {
    // The name shares its line with "referred" at most; the rest of the sentence may take the next one.
    constexpr std::string_view BEFORE = "Because YOU referred ";
    // Fitted first and escaped afterwards, since an escaped "&" is five characters long but is
    // drawn as one.
    const std::string name = outsideName(_prizeVo.from, TextUtils::format(RICH_SIZE, BLACK), RICH_WIDTH, BEFORE);
    return std::string(BEFORE) + Xml::escape(name) + " to the game!\nYOUR AWESOME!";
}

std::string PrizePop::friendIn(std::string_view before, std::string_view after, double size, double width) const {
    // The words before and after are measured together, because both stand on the name's line. The
    // result is not escaped, so it suits plain lines and not `addRichLine`.
    const std::string name =
        outsideName(_prizeVo.from, TextUtils::format(size, BLACK), width, std::string(before) + std::string(after));
    return std::string(before) + name + std::string(after);
}

} // namespace vuzido
