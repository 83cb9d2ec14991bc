/*
 * Builds the form for one save from the document, the record and, if there is one, the result of a
 * level. The first three are held by reference, so they must outlive the request.
 */
#include "game/player/SaveRequest.h"

#include "game/data/ServerCopy.h"
#include "platform/runtime/Strings.h"

namespace vuzido {
namespace {

std::string notifiedIds(const std::vector<PrizeVO>& prizes) {
    std::vector<std::string> ids;
    for (const PrizeVO& prize : prizes) {
        if (prize.notified)
            ids.push_back(numberToString(prize.id));
    }
    return join(ids, ",");
}

} // namespace

Form SaveRequest::fields() const {
    Form form{{"MembersProfile", ServerCopy::wrap(document)}, {"ChargeForGame", "0"}};
    if (result)
        form.set("Score", numberToString(result->score));
    // In the tutorial zone the score above still goes out, without the stars and their level.
    if (result && !tutorialZone) {
        form.set("PrizeStars", std::to_string(result->stars));
        form.set("PrizeStarsLevel", std::to_string(result->difficulty));
    }
    if (result && result->matchingPrize) {
        const MatchingPrizeVO& claim = *result->matchingPrize;
        form.set("MemberPoints", std::to_string(claim.memberPoints));
        form.set("SponsorPoints", std::to_string(claim.sponsorPoints));
        form.set("Bid", std::to_string(claim.Bid()));
        form.set("Z", claim.Z(record.sessionCreated, localSID));
        form.set("Bonus", claim.Bonus());
    }
    // The field depends on there being prizes, not on their being notified, so it can go out with
    // no ids in it.
    if (!record.prizes.empty())
        form.set("RecentWeeklyPrizesReceived", notifiedIds(record.prizes));
    return form;
}

} // namespace vuzido
