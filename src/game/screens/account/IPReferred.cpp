/*
 * Shows the referrer's portrait beside a column that names the referrer, the gem amount and the
 * chest, with a button that closes the popup. The texts come from the player record, and the
 * amount is the constant that the bonus-code offer in the login popup also uses. Positions are in
 * the units of the 550 by 750 card.
 */
#include "game/screens/account/IPReferred.h"

#include "game/data/Colors.h"
#include "game/data/Rewards.h"
#include "game/player/Avatar.h"
#include "game/player/User.h"
#include "game/screens/account/AccountArt.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

constexpr Point BOX{550, 750};
constexpr double COLUMN = 250, COLUMN_WIDTH = 284;
// The centre of the text column: 250 + 284 / 2 = 392 across. The burst, the chest and the sprite
// below it line up on this point.
constexpr Point CHEST{COLUMN + COLUMN_WIDTH / 2, 466};
constexpr double DEFAULT_PICTURE_SCALE = 0.6, OWN_PICTURE_SCALE = 0.49;
constexpr Rgb DARK_RED = 0x8A1500, GOLD = 0xFFB428;

void showReferrer(Card& card) {
    Avatar& avatar = Avatar::getInstance();
    avatar.load(Avatar::REFERER);
    // The two kinds of picture need different factors, so the choice follows the player record's
    // defaultAvatar flag.
    Scale::basedOnWidth(avatar, User::userVo().defaultAvatar ? DEFAULT_PICTURE_SCALE : OWN_PICTURE_SCALE);
    card.underlayAt(AccountArt::PORTRAIT).addChild(share(avatar));
}

void showGift(Card& card) {
    card.personsName({COLUMN, 124, COLUMN_WIDTH, 70}, User::userVo().referrersPublicName(), 55);
    card.text({COLUMN, 192, COLUMN_WIDTH, 42}, "has just sent you", 30, BLACK);
    card.text({COLUMN, 234, COLUMN_WIDTH, 62}, fmt::format("{} Gems", Rewards::BONUS_CODE_GEMS), 48, WHITE,
              {BevelFilter{.distance = 3, .angle = -90, .highlightColor = GOLD},
               GlowFilter{.color = DARK_RED, .blur = 8, .strength = 50}});
    card.text({COLUMN, 296, COLUMN_WIDTH, 66}, "for downloading their\nnew game!", 25, BLACK);
    card.picture("gems_shop/chest", CHEST, 0.85);
    card.picture("Sprite - Rive red Ozor", {CHEST.x, 648});
}

} // namespace

IPReferred::IPReferred() {
    _backgroundTexture = "island_background";
}

void IPReferred::construct() {
    AppPop::construct();
    Card& card = *content->add<Card>(BOX);
    card.frame(Box::SKY);
    // The burst goes into the underlay at the chest's own point, so that it shines from behind the
    // chest.
    _addBrust({}, card.underlayAt(CHEST));
    card.picture("Congratulation", {BOX.x / 2, 70});
    showReferrer(card);
    showGift(card);

    giveBonusGems(*card.button("buttons/next", {BOX.x / 2, BOX.y + 64}, closePop));
}

} // namespace vuzido
