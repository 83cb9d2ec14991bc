#pragma once

/// The player record: who is playing and what they own. There is one, `User::userVo()`.
/// A text that is not known is empty. Whoever changes something that must last calls `User::save` afterwards.

#include "game/data/PrizeVO.h"
#include "platform/runtime/Json.h"

#include <string>
#include <vector>

namespace vuzido {

struct UserVO final {
    std::string fullName;
    std::string firstname;
    std::string lastname;
    std::string email;
    std::string username;
    /// Points on the network account; the server holds the truth.
    int socialPoint = 0;
    /// The game's own currency. Credit it with `addGems`.
    int gems = 0;
    std::string refererName;
    std::string refererFirstName;
    std::string refererLastName;
    /// Empty for a guest. Never logged or shown.
    std::string sessionID;
    /// The first server time that this player's game saw.
    double referenceTime = 0;

    // The daily block travels in the progression document, but no rule acts on it.
    int daysInARow = 0;
    int currentDay = 0;
    int dailyCheckinDone = 0;
    int dailyPrizesDone = 0;
    std::vector<int> dailyPrizes;
    std::vector<int> dailyCheckin;

    /// The member profile as the server last sent it; null before any.
    Json profile;
    /// 1 iOS, 2 Android, -1 anything else.
    int system = -1;
    /// 2 iPad, 1 another iOS device, 0 anything else.
    int deviceForm = 0;
    std::string hardware;
    std::string sessionCreated;
    int prizeEntries = 0;
    double prizeStarsLevel1 = 0;
    double prizeStarsLevel2 = 0;
    double prizeStarsLevel3 = 0;
    double prizeStarsLevel4 = 0;
    /// Whether the last `User::getAvatarURLFromType` gave a default picture.
    bool defaultAvatar = false;
    double score = 0;
    /// Whether sharing by SMS and e-mail is allowed.
    bool enableESP = false;
    /// Shop item ids, one entry for each unit owned. A stored document may hold ids that the shop does not know.
    std::vector<int> inventory;
    std::vector<PrizeVO> prizes;
    /// The ids of the prizes that `gems` includes. They are stored with the gems, because a server that missed the save
    /// announces a prize again, and the next start may load a copy from the device that has its gems already.
    std::vector<double> creditedPrizes;

    bool guest() const { return sessionID.empty(); }
    std::string referrersPublicName() const;

    /// How often the inventory holds this item.
    int unitsOf(int itemId) const;

    /// Stops at the limits of `int`, which a count edited in the back office may be close to.
    void addGems(double amount);
    /// Marks every prize with this id as announced.
    void markNotified(double prizeId);
    /// Adds a prize's gems, unless that has been done before.
    void creditPrize(double prizeId, double amount);

    /// Forgets the account at log-out.
    void clear();
    /// One labelled line for each field, without the session id.
    std::string toString() const;
};

} // namespace vuzido
