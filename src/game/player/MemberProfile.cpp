/*
 * Translates the server's JSON profile into the fields of a `UserVO` and picks picture addresses
 * out of it. `feed` fills the record in one pass, with helpers for the prizes and the referrer.
 * `pictureAddress` works on the profile alone, so it can also be given the one that `feed` keeps
 * in the record.
 */
#include "game/player/MemberProfile.h"

#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"

namespace vuzido::MemberProfile {
namespace {

PrizeVO readPrize(const Json& prize) {
    return {
        .id = prize["id"].number(),
        .notified = prize["notified"].integer() == 1,
        .prize = prize["prize"].text(),
        .type = prize["type"].text(),
        .imageURL = prize["image"].text(),
    };
}

// Weekly prizes come first, then the matching ones, and only the latter get a `from`.
std::vector<PrizeVO> readPrizes(const Json& profile) {
    std::vector<PrizeVO> prizes;
    for (const Json& prize : profile["RecentWeeklyPrizes"].items())
        prizes.push_back(readPrize(prize));
    for (const Json& prize : profile["RecentWeeklyMatchingPrizes"].items())
        prizes.emplace_back(readPrize(prize)).from = prize["from"].text();
    return prizes;
}

// Only the first two words count: "A B C" gives the first name "A" and the last name "B", while a
// single word leaves the last name empty. `front` needs `split` to return at least one word, even
// for an empty name.
void readReferrer(const Json& profile, UserVO& record) {
    record.refererName = profile["ReferrersName"].text();
    const std::vector<std::string> words = split(record.refererName, ' ');
    record.refererFirstName = words.front();
    record.refererLastName = words.size() > 1 ? words[1] : "";
}

} // namespace

void feed(const Json& profile, UserVO& record) {
    record.socialPoint = profile["MemberPoints"].integer();
    record.score = profile["TopScore"].number();
    record.username = profile["Username"].text();
    record.fullName = profile["MembersName"].text();
    record.firstname = profile["MembersFirstName"].text();
    record.lastname = profile["MembersLastName"].text();
    record.email = profile["MembersEmail"].text();
    record.sessionCreated = profile["sessionCreated"].text();
    record.prizeEntries = profile["PrizeEntries"].integer();
    record.prizeStarsLevel1 = profile["PrizeStarsLevel1"].number();
    record.prizeStarsLevel2 = profile["PrizeStarsLevel2"].number();
    record.prizeStarsLevel3 = profile["PrizeStarsLevel3"].number();
    record.prizeStarsLevel4 = profile["PrizeStarsLevel4"].number();
    // The list is replaced, not extended, so feeding a second profile leaves no prizes of the
    // first.
    record.prizes = readPrizes(profile);
    readReferrer(profile, record);
    record.profile = profile;
}

// For the member's round picture the keys are `FreeUserProfileImage338x338`, then
// `FreeUserAvatar338x338`; the referrer's have no `FreeUser`. The second is tried only when the
// first holds nothing.
std::string pictureAddress(const Json& profile, bool referer, bool round) {
    for (const char* kind : {"ProfileImage", "Avatar"}) {
        const Json address =
            profile[fmt::format("{}{}{}", referer ? "" : "FreeUser", kind, round ? "338x338" : "800x1200")];
        if (!address.truthy())
            continue;
        if (!contains(address.text(), "default_avatar"))
            return address.text();
        log("Default Avatar");
        // A default avatar ends the search, so a `ProfileImage` of that sort hides any `Avatar`
        // behind it.
        break;
    }
    return {};
}

std::string defaultPicture(bool round) {
    return round ? "avatar/AvatarHead.png" : "avatar/fem-avatar-1.png";
}

} // namespace vuzido::MemberProfile
