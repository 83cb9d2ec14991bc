/*
 * Keeps each member's points, stars, claims, saves and prizes through single SQL statements on the
 * shared connection. Where a condition decides whether something happens, as in `spendPoints`,
 * `recordSave` and `recordClaim`, it sits in the statement itself or in a unique key, and the
 * count of changed rows becomes the answer. Nothing here opens a transaction, so steps that belong
 * together must be wrapped in one by the caller.
 */
#include "server/store/Ledger.h"

namespace vuzido::server {
namespace {

constexpr std::int64_t STARS_PER_ENTRY = 12;
/// Far more saves than a device holds unanswered.
constexpr std::int64_t KEPT_SAVE_IDS = 64;

/// Weeks start on Monday, UTC. The epoch fell on a Thursday.
std::int64_t weekOf(std::int64_t time) {
    // Three days are added because day 0 was a Thursday: Sunday, day 3, gives 6 / 7 = 0, and
    // Monday, day 4, gives 7 / 7 = 1.
    constexpr std::int64_t DAY = 24 * 60 * 60;
    return (time + 3 * DAY) / (7 * DAY);
}

} // namespace

void Ledger::addPoints(Id member, std::int64_t points) {
    // With two arguments SQLite's `min` compares values rather than rows, so a sum beyond
    // `MAX_POINTS` stops at that limit.
    _database.run("UPDATE members SET points = min(points + ?, ?) WHERE id = ?", {points, MAX_POINTS, member});
}

bool Ledger::spendPoints(Id member, std::int64_t points) {
    return _database.run("UPDATE members SET points = points - ?1 WHERE id = ?2 AND points >= ?1", {points, member}) >
           0;
}

void Ledger::addPrizeStars(Id member, std::int64_t difficulty, std::int64_t stars, std::int64_t now) {
    // The key is member, week and difficulty, so later stars of the same week are added to the one
    // row.
    _database.run("INSERT INTO prize_stars (member, week, difficulty, stars) VALUES (?, ?, ?, ?)"
                  " ON CONFLICT DO UPDATE SET stars = stars + excluded.stars",
                  {member, weekOf(now), difficulty, stars});
}

std::int64_t Ledger::prizeStars(Id member, std::int64_t difficulty) {
    return _database
        .row("SELECT sum(stars) FROM prize_stars WHERE member = ? AND difficulty = ?", {member, difficulty})
        ->integer(0);
}

std::int64_t Ledger::prizeEntries(Id member, std::int64_t now) {
    const auto stars = _database.row("SELECT sum(stars), sum(stars) FILTER (WHERE week < ?) FROM prize_stars"
                                     " WHERE member = ?",
                                     {weekOf(now), member});
    // Each total is rounded down before subtracting, which carries the rest over: 20 earlier stars
    // and 5 new ones give 25 / 12 - 20 / 12 = 2 - 1 = 1 entry. A member without stars gets NULL
    // sums, which read as zero.
    return stars->integer(0) / STARS_PER_ENTRY - stars->integer(1) / STARS_PER_ENTRY;
}

bool Ledger::recordSave(Id member, const std::string& saveId) {
    if (_database.run("INSERT OR IGNORE INTO taken_saves (member, save_id) VALUES (?, ?)", {member, saveId}) == 0) {
        return false;
    }
    // The newest row has the highest rowid, so the id just added is among those kept.
    _database.run("DELETE FROM taken_saves WHERE member = ?1 AND rowid NOT IN"
                  " (SELECT rowid FROM taken_saves WHERE member = ?1 ORDER BY rowid DESC LIMIT ?2)",
                  {member, KEPT_SAVE_IDS});
    return true;
}

bool Ledger::recordClaim(Id member, std::int64_t bonusId) {
    return _database.run("INSERT OR IGNORE INTO claims (member, bonus_id) VALUES (?, ?)", {member, bonusId}) > 0;
}

void Ledger::addPrize(Id member, const Prize& prize) {
    // The id and `notified` of the given prize are ignored: the table assigns the one and starts
    // the other at 0.
    _database.run("INSERT INTO prizes (member, type, prize, image, friend) VALUES (?, ?, ?, ?, ?)",
                  {member, prize.type, prize.prize, prize.image, prize.from});
}

std::vector<Prize> Ledger::prizes(Id member) {
    std::vector<Prize> found;
    for (const Row& row : _database.rows(
             "SELECT type, prize, image, friend, id, notified FROM prizes WHERE member = ? ORDER BY id", {member})) {
        found.push_back({row.text(0), row.text(1), row.text(2), row.text(3), row.integer(4), row.integer(5) != 0});
    }
    return found;
}

void Ledger::markNotified(Id member, Id prize) {
    _database.run("UPDATE prizes SET notified = 1 WHERE member = ? AND id = ? AND NOT notified", {member, prize});
}

} // namespace vuzido::server
