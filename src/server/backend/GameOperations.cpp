/*
 * Answers the game's calls for the version, the player's profile, a save and the device's details.
 * All but the version start from the caller's session, which throws when it has ended. `getData`
 * hands out the progression and the session's creation time, and `saveData` relies on both coming
 * back: a fingerprint of the progression shows whether a save is up to date, and the creation time
 * is part of a claim's signature. The order of steps in `saveData` decides what a refused or
 * repeated save can still change.
 */
#include "server/backend/Operations.h"

#include "platform/runtime/Fingerprint.h"
#include "server/support/Refusal.h"
#include "server/support/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace vuzido::server {
namespace {

constexpr size_t PROGRESSION_BYTES = 256 * 1024;
constexpr size_t PRIZE_LIST_BYTES = 16 * 1024;
constexpr std::int64_t MAX_STARS_PER_SAVE = 1000;
/// A bonus id is world × this + scene + 1.
constexpr std::int64_t BONUS_IDS_PER_WORLD = 8;
constexpr size_t SAVE_ID_CHARACTERS = 64;

// Sets both lists even when there are no prizes, so the profile has empty arrays and not missing
// fields. A prize that names a friend goes to the matching list, the others to the weekly one.
void listPrizes(Answer& profile, const std::vector<Prize>& prizes) {
    Answer& weekly = profile["RecentWeeklyPrizes"] = Answer::array();
    Answer& matching = profile["RecentWeeklyMatchingPrizes"] = Answer::array();
    for (const Prize& prize : prizes) {
        Answer item = {{"id", prize.id},
                       {"notified", prize.notified ? 1 : 0},
                       {"prize", prize.prize},
                       {"type", prize.type},
                       {"image", prize.image}};
        if (!prize.from.empty()) {
            item["from"] = prize.from;
        }
        (prize.from.empty() ? weekly : matching).push_back(std::move(item));
    }
}

// Reads ids parted by commas, so "12,15" marks two prizes. An empty field marks none, and a comma
// at the end adds no empty item. An item that is not a number refuses the call.
void markPrizesReceived(const Call& call, Id member) {
    const std::string field = "RecentWeeklyPrizesReceived";
    std::istringstream list(call.form.optionalText(field, PRIZE_LIST_BYTES));
    for (std::string item; std::getline(list, item, ',');) {
        const auto prize = parseInteger(item);
        if (!prize) {
            Fields::refuse(field);
        }
        call.store.ledger.markNotified(member, *prize);
    }
}

/// Pays a matching-prize claim to the player and to the referrer, if it is signed and new.
bool payClaim(const Call& call, const Session& session) {
    const std::int64_t bonusId = call.form.integer("Bid", 1, INT32_MAX);
    const std::int64_t points = call.form.integer("MemberPoints", 0, Ledger::MAX_POINTS);
    // Neither digest covers the referrer's share, so the signed amount bounds it.
    const std::int64_t sponsorPoints = call.form.integer("SponsorPoints", 0, points);
    // Undoes the bonus id's formula: id 20 gives world 19 / 8 = 2 and scene 19 % 8 = 3, and 2 × 8
    // + 3 + 1 is 20 again. Ids start at 1, so neither part can be negative.
    const std::int64_t world = (bonusId - 1) / BONUS_IDS_PER_WORLD;
    const std::int64_t scene = (bonusId - 1) % BONUS_IDS_PER_WORLD;

    const std::string& gameId = call.options.gameId;
    // The game has to build both strings with the same values in the same order, or no claim
    // matches. This digest ties the amount to the bonus; the next one adds the session and the
    // signing key, so a claim signed for one session does not match in another.
    const bool intact =
        crypto::isMd5Of(call.form.text("Bonus"), fmt::format("{}a{}a{}a{}a{}", gameId, world, scene, points, bonusId));
    const bool isSigned =
        crypto::isMd5Of(call.form.text("Z"), fmt::format("{}{}{}{}{}{}{}{}", session.created, gameId, session.id, world,
                                                         bonusId, scene, points, call.options.signingKey));
    // The order matters: `recordClaim` runs only when both digests match, so a claim that fails
    // them does not use up its bonus id.
    if (!intact || !isSigned || !call.store.ledger.recordClaim(session.member, bonusId)) {
        return false;
    }

    call.store.ledger.addPoints(session.member, points);
    // A referrer of zero means that there is none, and the sponsor's share is then paid to nobody.
    if (const Id referrer = call.store.members.byId(session.member).value().referrer) {
        call.store.ledger.addPoints(referrer, sponsorPoints);
    }
    return true;
}

} // namespace

Answer getVersion(const Call& call) {
    return {{"version", call.options.version}};
}

Answer getData(const Call& call) {
    const Session session = call.session();
    Store& store = call.store;
    const Member member = store.members.byId(session.member).value();
    Answer profile = {{"Username", member.username},
                      {"MembersName", member.fullName()},
                      {"MembersFirstName", member.firstName},
                      {"MembersLastName", member.lastName},
                      {"MembersEmail", member.email},
                      {"MemberPoints", member.points},
                      {"TopScore", member.topScore},
                      {"MembersProfile", store.members.progression(member.id)},
                      {"ProfileChain", store.members.progressionChain(member.id)},
                      {"PrizeEntries", store.ledger.prizeEntries(member.id, call.now)},
                      {"sessionCreated", std::to_string(session.created)},
                      {"ServerTime", call.now}};
    // Without a referrer, both fields are left out of the profile.
    if (const auto referrer = store.members.byId(member.referrer)) {
        profile["ReferrersName"] = referrer->fullName();
        profile["ReferrersPublicName"] = referrer->publicName();
    }
    // Difficulties count from 1 up to and including DIFFICULTIES, the same range that `saveData`
    // accepts for "PrizeStarsLevel".
    for (std::int64_t difficulty = 1; difficulty <= Ledger::DIFFICULTIES; ++difficulty) {
        profile[fmt::format("PrizeStarsLevel{}", difficulty)] = store.ledger.prizeStars(member.id, difficulty);
    }
    listPrizes(profile, store.ledger.prizes(member.id));
    return profile;
}

// Takes the steps in a fixed order: the check for a newer copy, the save id, spending, then the
// progression, score, stars, claim and prize marks. The first three can end the call or switch off
// later steps, so they have to stay in front.
Answer saveData(const Call& call) {
    const Session session = call.session();
    const Id member = session.member;
    const Fields& form = call.form;
    Store& store = call.store;
    Answer answer;

    // A save names the copy that it grew from; if another writer has replaced that copy since, nothing is kept, and
    // the game merges the two before it saves again.
    const bool continues = form.has("Replaces");
    // Returns before `recordSave`, so a save turned away here does not use up its id, and the
    // merged one may come under the same id. A save without "Replaces" skips the comparison.
    if (continues && form.text("Replaces") != fingerprintText(store.members.progression(member))) {
        return {{"ProfileChanged", true}, {"ProfileChain", store.members.progressionChain(member)}};
    }
    // A save whose answer was lost comes again under the same id: what it spends and earns counts once.
    const bool again = form.has("SaveID") && !store.ledger.recordSave(member, form.text("SaveID", SAVE_ID_CHARACTERS));
    const bool spends = form.has("SpentPoints");
    const std::int64_t spent = spends ? form.integer("SpentPoints", 0, UINT32_MAX) : 0;
    // A repeated save never reaches `spendPoints`. Spending comes before the progression is
    // stored, so a purchase that the balance cannot cover throws before its progress is written.
    if (spends && !again && !store.ledger.spendPoints(member, spent)) {
        throw Refusal("Not enough Social Points");
    }
    // A save that spends points may come without a profile, and the stored one then stays as it
    // is.
    if (!spends || form.has("MembersProfile")) {
        store.members.setProgression(member, form.text("MembersProfile", PROGRESSION_BYTES), continues);
    }
    if (form.has("Score")) {
        store.members.recordScore(member, form.amount("Score"));
    }
    // Stars add up, so a repeated save must skip them. The claim below needs no such guard:
    // `recordClaim` turns down a bonus recorded before, and the repeat then reports it as not
    // paid.
    if (form.has("PrizeStars") && !again) {
        store.ledger.addPrizeStars(member, form.integer("PrizeStarsLevel", 1, Ledger::DIFFICULTIES),
                                   form.integer("PrizeStars", 0, MAX_STARS_PER_SAVE), call.now);
    }
    // A claim that does not check goes unpaid, but must not cost the player the progress that it came with.
    if (form.has("Bid")) {
        answer["MatchingPrizePaid"] = payClaim(call, session);
    }
    markPrizesReceived(call, member);

    // Read last, so that both numbers already include what this save spent, earned and claimed.
    answer["PrizeEntries"] = store.ledger.prizeEntries(member, call.now);
    answer["MemberPoints"] = store.members.byId(member).value().points;
    return answer;
}

// Reads the device's details from the query, where `saveData` reads the form. The ranges bound the
// numbers that are recorded, and the hardware text may be left out.
Answer setDeviceData(const Call& call) {
    const Fields& query = call.query;
    call.store.members.recordDevice(call.session().member, query.text("DeviceID"),
                                    {.system = query.integer("OS", -1, 2),
                                     .form = query.integer("Form", 0, 2),
                                     .hardware = query.optionalText("Hardware")});
    return {{"result", true}};
}

} // namespace vuzido::server
