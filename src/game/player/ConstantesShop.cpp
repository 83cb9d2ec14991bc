/*
 * Turns the id of a shop item into changes to the player's state or a request to hold the ceiling.
 * `applyItem` looks the id up in `EFFECTS` and carries out whatever that row sets, through `User`
 * or the `slowDownApplied` signal. The rows stand in the order of the item ids, so a new item
 * needs its row, its name and its id at the same position.
 */
#include "game/player/ConstantesShop.h"

#include "game/data/BubbleType.h"
#include "game/player/User.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::ConstantesShop {
namespace {

// A field left at its default means that the item lacks this effect, so a row states only what it
// does.
struct Effect {
    double powerFactor = 0;
    /// One of these is drawn, and shown to the player.
    std::string_view treasures = {};
    char bubble = '\0';
    int ceilingStopMs = 0;
    bool longerAim = false;
};

constexpr std::array<Effect, SHOP_ITEMS_NAME.size()> EFFECTS{{
    {.powerFactor = 1.5},
    {.powerFactor = 2},
    {.powerFactor = 2.5},
    {.treasures = BubbleType::ELITE},
    {.treasures = BubbleType::REGULAR_SPECIAL},
    {.bubble = BubbleType::SPECIAL_LIGHTNING},
    {.ceilingStopMs = 20'000},
    {.ceilingStopMs = 10'000},
    {.longerAim = true},
}};

struct SlowDowns final {
    Signal<int> applied;
};

// Gives the bubble back so that a drawn one reaches both the treasure box and the caller.
char handOver(char bubble) {
    User::updateTreasureBox({&bubble, 1});
    return bubble;
}

} // namespace

bool isSlowDown(int itemId) {
    return std::count(SLOW_DOWN_ITEMS.begin(), SLOW_DOWN_ITEMS.end(), itemId) > 0;
}

bool isBoost(int itemId) {
    return std::count(BOOST_ITEMS.begin(), BOOST_ITEMS.end(), itemId) > 0;
}

// Item 0 sets the multiplier to 1.5 and returns nothing. Item 3 draws one code from its treasures,
// boxes it and returns it. Item 5 boxes its bubble too but returns nothing, as there was no draw
// to reveal.
std::optional<char> applyItem(int itemId) {
    log("apply shop item {}", itemId);
    // The table ends at id 8, so `GEMS_100`, which is 9, stops here.
    if (itemId < 0 || itemId >= std::ssize(EFFECTS))
        return std::nullopt;

    const Effect& effect = EFFECTS[static_cast<std::size_t>(itemId)];
    if (effect.powerFactor > 0)
        User::setPowerfillerMultiplier(effect.powerFactor);
    if (effect.bubble != '\0')
        handOver(effect.bubble);
    if (effect.ceilingStopMs > 0)
        slowDownApplied().emit(effect.ceilingStopMs);
    if (effect.longerAim)
        User::setLongerAimHelp(true);
    if (effect.treasures.empty())
        return std::nullopt;
    return handOver(randomSource().pick(effect.treasures));
}

int getRandomItem() {
    return randomSource().integer(0, static_cast<int>(SHOP_ITEMS_NAME.size()));
}

Signal<int>& slowDownApplied() {
    return Runtime::service<SlowDowns>().applied;
}

} // namespace vuzido::ConstantesShop
