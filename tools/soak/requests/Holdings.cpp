/*
 * Sums up the current player's stars, gems and items, so that two moments of play can be compared.
 */
#include "soak/requests/Holdings.h"

#include "game/data/Properties.h"
#include "game/player/PlayerState.h"
#include "game/screens/shop/Payment.h"

#include <fmt/core.h>

namespace vuzido::soak {

Holdings Holdings::current() {
    const PlayerState& player = PlayerState::current();
    Holdings holdings{player.progress.totalStars(), player.record.gems};
    for (const int item : player.record.inventory) {
        // With 500 gems and items priced at 20 and 30, the worth is 550.
        holdings.worth += Payment::inGems(Properties::getInstance().shopItems().at(item).price);
    }
    return holdings;
}

std::string Holdings::text() const {
    return fmt::format("{} stars and {} gems' worth", stars, worth);
}

} // namespace vuzido::soak
