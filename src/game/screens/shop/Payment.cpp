/*
 * Decides how an item can be paid for, moves gems and social points in the player record, and runs
 * the caller's callback once the server has agreed. Gems are taken before the server is asked and
 * given back on failure, while social points are taken after its answer. The message box shows the
 * wait and is hidden before the callback runs, so that the callback may open something itself.
 */
#include "game/screens/shop/Payment.h"

#include "game/data/Config.h"
#include "game/network/Server.h"
#include "game/player/User.h"
#include "game/shell/Popup.h"
#include "game/shell/SoundManager.h"

namespace vuzido::Payment {
namespace {

// An answer that is no object counts as a refusal, and the test for that has to come before the
// look at its error field.
bool agrees(const Json& answer) {
    return answer.isObject() && !answer["error"].truthy();
}

void showWait() {
    Popup::getInstance().show("Purchasing...", true);
}

void showFailure() {
    Popup::getInstance().show("An error occured...");
}

// Reverses takeGems with the same conversion, then saves, so that the stored record gets the gems
// back too.
void refundGems(int price, const Owner& owner) {
    User::userVo().addGems(inGems(price));
    User::save(owner, {}, {}, true);
}

} // namespace

int inGems(int price) {
    return price * Config::GEMS_RATIO_SP;
}

Road roadFor(int price) {
    const UserVO& player = User::userVo();
    // Exactly the price is enough. The two currencies are never added up: a player a little short
    // in both gets Road::None.
    if (player.gems >= inGems(price)) {
        return Road::Gems;
    }
    return !player.guest() && player.socialPoint >= price ? Road::SocialPoints : Road::None;
}

void takeGems(int price) {
    User::userVo().addGems(-inGems(price));
}

// The callbacks hold owner by reference, so it must still exist when one of them runs.
void saveGemsSpent(int price, const Owner& owner, Callback onPaid) {
    const auto onAnswer = [price, &owner, onPaid = std::move(onPaid)](const Json& answer) {
        if (agrees(answer)) {
            Popup::getInstance().hide();
            onPaid();
        } else {
            refundGems(price, owner);
            Popup::getInstance().clear();
            showFailure();
        }
    };
    // The gems have to be gone before the save, which otherwise would store the old amount.
    takeGems(price);
    showWait();
    User::save();
    // Listening after the save lets it speak first: its refusal gives way to ours, and a lost connection stays shown.
    Server::getInstance().expectAnswer(owner, onAnswer, [price, &owner] { refundGems(price, owner); });
}

void spendSocialPoints(int price, int item, const Owner& owner, Callback onPaid) {
    showWait();
    const std::string purchase = User::purchase(price, item);
    const auto onAnswer = [price, purchase, onPaid = std::move(onPaid)](const Json& answer) {
        const bool paid = agrees(answer);
        // A server that does not say what the member holds now has taken the price.
        if (paid && !answer.has("MemberPoints"))
            User::userVo().socialPoint -= price;
        // Reported for a refusal as well as an agreement. A lost connection goes to showFailure
        // instead and skips this, which leaves the purchase open.
        User::purchaseAnswered(purchase, answer);
        if (paid) {
            Popup::getInstance().hide();
            onPaid();
        } else {
            showFailure();
        }
    };
    Server::getInstance().expectAnswer(owner, onAnswer, showFailure);
}

void savePurchase(const Owner& owner, Callback onSaved) {
    showWait();
    User::save(owner, [onSaved = std::move(onSaved)] {
        Popup::getInstance().hide();
        onSaved();
    });
}

void playSound() {
    SoundManager::getInstance().playFX("shop_purchase", Config::FX_VOLUME);
}

} // namespace vuzido::Payment
