/*
 * Answers questions about the user record and changes its gems, prizes and session state. Prize
 * gems go through `creditPrize`, which remembers the ids it has paid and passes the amount to
 * `addGems`. `clear` returns most of the record to its defaults, and `toString` writes it out
 * together with facts about the device.
 */
#include "game/data/UserVO.h"

#include "game/data/CommaList.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

#include <fmt/core.h>

namespace vuzido {

std::string UserVO::referrersPublicName() const {
    // Without a profile the result is empty, even when `refererName` is set; that name only stands
    // in for a profile that lacks a public one.
    if (profile.isNull())
        return {};
    const std::string publicName = profile["ReferrersPublicName"].text();
    return publicName.empty() ? refererName : publicName;
}

int UserVO::unitsOf(int itemId) const {
    // The inventory has one entry for each unit, so {2, 5, 2} holds two units of item 2.
    return static_cast<int>(std::count(inventory.begin(), inventory.end(), itemId));
}

void UserVO::addGems(double amount) {
    // The sum is made in `double`, so it cannot overflow an `int` before `toInt` converts it.
    gems = toInt(gems + amount);
}

void UserVO::markNotified(double prizeId) {
    for (PrizeVO& prize : prizes) {
        // The loop does not stop at a match, so entries that share an id are all marked.
        if (prize.id == prizeId)
            prize.notified = true;
    }
}

void UserVO::creditPrize(double prizeId, double amount) {
    // Each id pays once: crediting prize 7 with 50 gems twice adds 50. A zero amount returns
    // before the id is recorded, so a later call with the real amount still pays.
    if (amount == 0 || std::count(creditedPrizes.begin(), creditedPrizes.end(), prizeId) > 0)
        return;
    creditedPrizes.push_back(prizeId);
    addGems(amount);
}

// Only the fields named here survive, and a new field is cleared unless it is added in its
// declaration order. `creditedPrizes` is not among them, so paid ids are forgotten. The new record
// is complete before the assignment, so the old values can still be read.
void UserVO::clear() {
    *this = UserVO{
        .email = email,
        .dailyCheckinDone = dailyCheckinDone,
        .dailyPrizesDone = dailyPrizesDone,
        .sessionCreated = sessionCreated,
        .defaultAvatar = defaultAvatar,
        .score = score,
    };
}

std::string UserVO::toString() const {
    std::vector<std::string> prizeTexts;
    for (const PrizeVO& prize : prizes)
        prizeTexts.push_back(fmt::format("[{} {} {}]", prize.id, prize.type, prize.prize));

    std::string dump;
    // The line break comes first, so the dump begins with an empty line.
    const auto line = [&](std::string_view label, const auto& value) { dump += fmt::format("\n{}{}", label, value); };
    // Makes an empty text visible as "null" in the dump.
    const auto orNull = [](const std::string& text) { return text.empty() ? "null" : text; };
    const DeviceFacts& device = host().device().facts();

    line("fullName : ", orNull(fullName));
    line("firstname : ", orNull(firstname));
    line("email : ", orNull(email));
    line("lastname : ", orNull(lastname));
    line("username : ", orNull(username));
    line("socialPoint : ", socialPoint);
    line("gems : ", gems);
    line("refererName : ", orNull(refererName));
    line("refererFirstName : ", orNull(refererFirstName));
    line("refererLastName : ", orNull(refererLastName));
    line("guest : ", guest());
    line("sessionCreated : ", orNull(sessionCreated));
    line("currentDay : ", currentDay);
    line("days in a row : ", daysInARow);
    line("inventory : ", CommaList::write(inventory));
    line("dailyPrizes : ", CommaList::write(dailyPrizes));
    line("dailyCheckin : ", CommaList::write(dailyCheckin));
    line("prizes : ", join(prizeTexts, ","));
    line("prizeEntries : ", prizeEntries);
    line("prizeStarsLevel1 : ", prizeStarsLevel1);
    line("prizeStarsLevel2 : ", prizeStarsLevel2);
    line("prizeStarsLevel3 : ", prizeStarsLevel3);
    line("prizeStarsLevel4 : ", prizeStarsLevel4);
    line("Manufacturer: ", device.manufacturer);
    line("OS : ", device.system);
    line("PrductModel : ", orNull(device.model));
    line("EnableESP : ", enableESP);
    return dump;
}

} // namespace vuzido
