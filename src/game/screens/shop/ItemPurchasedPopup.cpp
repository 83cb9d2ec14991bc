/*
 * Shows a full-screen overlay with a greeting, the bought item and a line about the bubble it
 * gave, if any. The constructor builds everything on a Card over a backdrop; makeItem chooses
 * between a treasure chest and a playing clip, and addTexts fits the greeting to whether the
 * player has a name. The button ends in close, which tells listeners through the CLOSE event and
 * then removes the overlay.
 */
#include "game/screens/shop/ItemPurchasedPopup.h"

#include "game/data/BubbleType.h"
#include "game/player/ConstantesShop.h"
#include "game/player/RefererPortrait.h"
#include "game/player/User.h"
#include "game/screens/common/Card.h"
#include "game/screens/common/LightBurst.h"
#include "game/screens/shop/ShopFactory.h"
#include "game/screens/shop/TreasureChest.h"
#include "game/shell/Atlas.h"

namespace vuzido {
namespace {

constexpr Point SIZE{569, 766}, TITLE{284, 66}, ITEM{390, 295}, PORTRAIT{-36, 170}, BUTTON{284, 830};
constexpr Rect GREETING{240, 440, 310, 44}, NAME{240, 484, 310, 76}, STORY{240, 560, 310, 170};
constexpr double OWN_PORTRAIT_SCALE = 0.45, DEFAULT_PORTRAIT_SCALE = 0.57;
constexpr double TEXT_SIZE = 30, NAME_SIZE = 60;

struct Phrase {
    char code;
    std::string_view words;
};

// Each phrase brings its own article and line break, since "an" is needed before "Explosion". A
// bubble code without an entry here gets no words in the story.
constexpr Phrase PHRASES[] = {
    {BubbleType::SPECIAL_RAINBOW, "a\nRainbow Bubble"}, {BubbleType::SPECIAL_LIGHTNING, "a\nLightning Bubble"},
    {BubbleType::SPECIAL_BOMB, "an\nExplosion Bubble"}, {BubbleType::SPECIAL_TIME_STOP, "a\nTime Stop Bubble"},
    {BubbleType::SPECIAL_FREEZE, "a\nFreeze Bubble"},   {BubbleType::SPECIAL_PAINT, "a\nPanda Paint Bubble"},
    {BubbleType::SPECIAL_FLAME, "a\nFlame Bubble"},     {BubbleType::SPECIAL_MUSIC, "a\nMusic Blast Bubble"},
};

// For a rainbow bubble the text ends in "and received a", then "Rainbow Bubble" on the next line.
// Without a bubble no code equals the empty optional, and the text stops after the item's name.
// The item id must be an index of SHOP_ITEMS_NAME, as at throws for any other.
std::string story(int itemID, std::optional<char> wonBubble) {
    std::string text = "You just bought the\n";
    text += ConstantesShop::SHOP_ITEMS_NAME.at(static_cast<std::size_t>(itemID));
    for (const Phrase& phrase : PHRASES) {
        if (phrase.code == wonBubble) {
            text.append("\nand received ").append(phrase.words);
        }
    }
    return text;
}

} // namespace

ItemPurchasedPopup::ItemPurchasedPopup(int itemID, std::optional<char> wonBubble)
    : _itemID(itemID), _wonBubble(wonBubble) {
    // It takes the touches, so that nothing hidden behind it is bought or used.
    Layout::backdrop(*this, Atlas::getCommonBackground("island_background"));

    Card& card = *add<Card>(SIZE);
    card.frame(Box::CREAM);
    card.underlayAt(ITEM).add<LightBurst>();
    card.underlayAt(PORTRAIT).add<RefererPortrait>(OWN_PORTRAIT_SCALE, DEFAULT_PORTRAIT_SCALE);
    card.picture("Congratulation", TITLE);
    addTexts(card);
    Layout::place(*card.addChild(makeItem()), Anchor::CENTER, ITEM);
    card.button("Awesome_Button", BUTTON, [this] { close(); });
}

Ref<DisplayObject> ItemPurchasedPopup::makeItem() const {
    // Any bubble means a chest, whichever item was bought; the bubble is handed to the chest to
    // show.
    if (_wonBubble) {
        using Kind = TreasureChest::Kind;
        return make<TreasureChest>(_itemID == ConstantesShop::RED_TREASURE_ITEM ? Kind::Pink : Kind::Red, *_wonBubble);
    }
    const auto clip = ShopFactory::getItemClip(_itemID);
    // The factory returns the clip stopped, so it would stand still without this.
    clip->play();
    return clip;
}

void ItemPurchasedPopup::addTexts(Card& card) const {
    const std::string& player = User::userVo().firstname;
    Rect greeting = GREETING;
    // With a name, the greeting covers 440 to 484, the name 484 to 560, and the story starts at
    // 560. Without one, the greeting moves down to 560 - 44 = 516 and so closes the gap above the
    // story.
    if (player.empty()) {
        greeting.y = STORY.y - greeting.height;
    }
    card.text(greeting, "Congratulations", TEXT_SIZE, BLACK);
    card.personsName(NAME, player, NAME_SIZE);
    card.text(STORY, story(_itemID, _wonBubble), TEXT_SIZE, BLACK);
}

void ItemPurchasedPopup::close() {
    // The event goes out while the overlay is still in place. Removal comes last, and nothing may
    // use the overlay after it.
    dispatchEvent(CLOSE);
    removeFromParent(true);
}

} // namespace vuzido
