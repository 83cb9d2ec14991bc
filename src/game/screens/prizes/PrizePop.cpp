#include "game/screens/prizes/PrizePop.h"

#include "game/data/Colors.h"
#include "game/data/OpenParams.h"
#include "game/network/Server.h"
#include "game/player/User.h"
#include "game/screens/common/Card.h"
#include "game/screens/common/CurrencyBox.h"
#include "game/shell/TextUtils.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Xml.h"

namespace vuzido {
namespace {

constexpr double GREETING_Y = 104, GREETING_SIZE = 40, NAME_Y = 153, NAME_SIZE = 45;
constexpr double LINE_WIDTH = 500, LINE_HEIGHT = 1.25;
constexpr double RICH_WIDTH = 420, RICH_HEIGHT = 76, RICH_SIZE = 22;

} // namespace

PrizePop::PrizePop() {
    _backgroundTexture = "pirate_background";
}

void PrizePop::construct() {
    AppPop::construct();
    const auto* opening = params().find<PrizeParams>();
    if (!opening) {
        closePop();
        return;
    }
    _prizeVo = opening->prizeVo;
    _history = opening->history;

    Card& card = *content->add<Card>(SIZE);
    card.frame(Colors::LIGHT_BLUE, Colors::DARK_BLUE);
    addLine(card, GREETING_Y, "Congratulations!", GREETING_SIZE);
    addLine(card, NAME_Y, toUpper(User::userVo().fullName), NAME_SIZE, Colors::DARK_BLUE);
    decorate(card);
    _btnAwesome = card.button("Awesome_Button", {MIDDLE, SIZE.y}, [this] { _onClose(); });

    if (_history) {
        _showButtons();
    } else {
        announcePrize();
    }
}

void PrizePop::announcePrize() {
    _btnAwesome->visible = false;
    UserVO& player = User::userVo();
    const int gemsBefore = player.gems;
    player.markNotified(_prizeVo.id);
    player.addGems(gemsWon());
    if (_currency) {
        _currency->update();
    }
    _addSavingText();
    User::save(*this, [this] { _showButtons(); });

    if (!player.guest()) {
        const auto onUnsaved = [this, gemsBefore] { storeLocally(gemsBefore); };
        const auto onAnswer = [onUnsaved](const Json& answer) {
            if (!answer.isObject() || answer["error"].truthy()) {
                onUnsaved();
            }
        };
        Server::getInstance().expectAnswer(*this, onAnswer, onUnsaved);
    }
}

// A server that missed the save announces the prize again at the next start, which may load the local copy: so that
// copy must not hold the prize's gems. They stay in memory, where the next save sends them along with the prize's id.
void PrizePop::storeLocally(int gems) const {
    const int owned = std::exchange(User::userVo().gems, gems);
    User::save(*this, {}, {}, true);
    User::userVo().gems = owned;
}

void PrizePop::_showButtons() {
    _btnAwesome->visible = true;
    _removeSavingText();
    _addSharingButton(shareTopic());
}

void PrizePop::_onClose() const {
    if (_history || !User::checkPrizes()) {
        closePop();
    }
}

void PrizePop::addLine(Card& card, double middle, std::string_view text, double size, Rgb color) {
    const double height = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1) * size * LINE_HEIGHT;
    card.text({MIDDLE - LINE_WIDTH / 2, middle - height / 2, LINE_WIDTH, height}, text, size, color);
}

void PrizePop::addRichLine(Card& card, double middle, std::string_view html) {
    TextFormat format = TextUtils::format(RICH_SIZE, BLACK);
    format.html = true;
    card.text({MIDDLE - RICH_WIDTH / 2, middle - RICH_HEIGHT / 2, RICH_WIDTH, RICH_HEIGHT}, html, std::move(format));
}

std::string PrizePop::thanksForReferring() const {
    return "Because YOU referred " + Xml::escape(_prizeVo.from) + " to the game!\nYOUR AWESOME!";
}

} // namespace vuzido
