/// What members hold and win: social points, prize stars and the entries they earn, matching-prize claims, prizes.
#pragma once

#include "server/store/Database.h"

namespace vuzido::server {

struct Prize {
    /// "gems" or "physical".
    std::string type;
    /// The number of gems, or the title of a physical prize.
    std::string prize;
    /// The address of a physical prize's picture.
    std::string image;
    /// The friend whose win brought a matching prize; empty for a weekly prize.
    std::string from;
    Id id = 0;
    bool notified = false;
};

class Ledger final {
public:
    static constexpr std::int64_t DIFFICULTIES = 4;
    /// The game counts points in 32 bits.
    static constexpr std::int64_t MAX_POINTS = INT32_MAX;

    explicit Ledger(Database& database) : _database(database) {}

    void addPoints(Id member, std::int64_t points);
    /// False, and nothing is taken, when the member holds fewer.
    bool spendPoints(Id member, std::int64_t points);

    void addPrizeStars(Id member, std::int64_t difficulty, std::int64_t stars, std::int64_t now);
    std::int64_t prizeStars(Id member, std::int64_t difficulty);
    /// The entries earned in the week of `now`. Stars short of an entry carry over into the next week.
    std::int64_t prizeEntries(Id member, std::int64_t now);

    /// False when a save of the member's has come under that id before; the newest ids are kept.
    bool recordSave(Id member, const std::string& saveId);

    /// False when the member has claimed that bonus before.
    bool recordClaim(Id member, std::int64_t bonusId);

    void addPrize(Id member, const Prize& prize);
    /// Oldest first.
    std::vector<Prize> prizes(Id member);
    void markNotified(Id member, Id prize);

private:
    Database& _database;
};

} // namespace vuzido::server
