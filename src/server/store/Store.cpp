#include "server/store/Store.h"

#include "server/support/Text.h"

#include <fmt/core.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace vuzido::server {
namespace {

// Runs at each start, so every statement must do no harm when repeated. `IF NOT EXISTS` leaves an
// existing table as it is: a column added here also needs an `ALTER TABLE` in the constructor.
// `sessions` and `taken_saves` are trimmed by their implicit rowid, so they cannot become `WITHOUT
// ROWID` tables.
constexpr const char* SCHEMA = R"sql(
    CREATE TABLE IF NOT EXISTS members (
        id            INTEGER PRIMARY KEY,
        username      TEXT UNIQUE COLLATE NOCASE,
        email         TEXT UNIQUE COLLATE NOCASE,
        first_name    TEXT,
        last_name     TEXT,
        password_hash TEXT,
        device_hash   TEXT UNIQUE,
        referrer      INTEGER REFERENCES members,
        points        INTEGER NOT NULL CHECK (points >= 0),
        top_score     REAL NOT NULL DEFAULT 0
    );
    CREATE TABLE IF NOT EXISTS sessions (
        id_hash TEXT PRIMARY KEY,
        member  INTEGER NOT NULL REFERENCES members,
        created INTEGER NOT NULL,
        used    INTEGER NOT NULL
    );
    CREATE INDEX IF NOT EXISTS sessions_by_member ON sessions (member);
    CREATE TABLE IF NOT EXISTS progressions (
        member   INTEGER PRIMARY KEY REFERENCES members,
        document TEXT NOT NULL,
        chain    TEXT NOT NULL DEFAULT ''
    );
    CREATE TABLE IF NOT EXISTS devices (
        member      INTEGER NOT NULL REFERENCES members,
        device_hash TEXT NOT NULL,
        system      INTEGER NOT NULL,
        form        INTEGER NOT NULL,
        hardware    TEXT NOT NULL,
        PRIMARY KEY (member, device_hash)
    );
    CREATE TABLE IF NOT EXISTS prize_stars (
        member     INTEGER NOT NULL REFERENCES members,
        week       INTEGER NOT NULL,
        difficulty INTEGER NOT NULL,
        stars      INTEGER NOT NULL,
        PRIMARY KEY (member, week, difficulty)
    );
    CREATE TABLE IF NOT EXISTS taken_saves (
        member  INTEGER NOT NULL REFERENCES members,
        save_id TEXT NOT NULL,
        UNIQUE (member, save_id)
    );
    CREATE TABLE IF NOT EXISTS claims (
        member   INTEGER NOT NULL REFERENCES members,
        bonus_id INTEGER NOT NULL,
        PRIMARY KEY (member, bonus_id)
    );
    CREATE TABLE IF NOT EXISTS prizes (
        id       INTEGER PRIMARY KEY,
        member   INTEGER NOT NULL REFERENCES members,
        type     TEXT NOT NULL,
        prize    TEXT NOT NULL,
        image    TEXT NOT NULL,
        friend   TEXT NOT NULL,
        notified INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX IF NOT EXISTS prizes_by_member ON prizes (member);
    CREATE TABLE IF NOT EXISTS referrals (
        address  TEXT PRIMARY KEY,
        referrer INTEGER NOT NULL REFERENCES members
    );
    -- Wrong passwords were once kept here, where they outlived a restart.
    DROP TABLE IF EXISTS failed_logins;
)sql";

std::string prepareFile(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The call returns true only when it created the folder, so the permissions of a folder that
    // was there already are left alone. A failure returns false and sets `error`, which skips the
    // next check and is thrown below.
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    // Checking now gives an error that names the folder, rather than a less telling one from
    // SQLite later.
    if (!error && access(folder.c_str(), W_OK) != 0) {
        error = {errno, std::generic_category()};
    }
    if (error) {
        throw std::runtime_error("cannot write to the data folder " + folder + ": " + error.message());
    }
    return fs::path(folder) / Store::FILE_NAME;
}

} // namespace

Store::Store(const std::string& folder, bool durable) : _database(prepareFile(folder)) {
    // FULL waits for the disk at each commit; OFF leaves writing to the operating system, so a
    // power cut may cost data.
    _database.script(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    _database.script("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    transaction([this] {
        // A database from before sessions could end: its sessions count as used when they began.
        if (_database.row("SELECT 1 FROM sqlite_schema WHERE name = 'sessions'") &&
            !_database.row("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'used'")) {
            // SQLite wants a default for a NOT NULL column added to a table. Left at 0, the
            // sessions would all count as long idle, hence the update.
            _database.script("ALTER TABLE sessions ADD COLUMN used INTEGER NOT NULL DEFAULT 0;"
                             " UPDATE sessions SET used = created");
        }
        // A database from before the server kept the copies that each one grew from: each copy begins its own line.
        if (_database.row("SELECT 1 FROM sqlite_schema WHERE name = 'progressions'") &&
            !_database.row("SELECT 1 FROM pragma_table_info('progressions') WHERE name = 'chain'")) {
            _database.script("ALTER TABLE progressions ADD COLUMN chain TEXT NOT NULL DEFAULT ''");
        }
        _database.script(SCHEMA);
        // Comes after the schema, since it reads `members`, which a new database lacks until then.
        composeNames();
    });
}

void Store::composeNames() {
    // Names and addresses were once stored as they came; now they are composed before they are stored or looked for.
    constexpr std::int64_t COMPOSED = 1;
    // SQLite starts `user_version` at 0, so a new database passes through once too, with no
    // members to change.
    if (_database.row("PRAGMA user_version")->integer(0) >= COMPOSED) {
        return;
    }
    // `rows` returns the whole result before the loop begins, so the updates do not disturb the
    // reading.
    for (const Row& row : _database.rows("SELECT id, email, first_name, last_name FROM members")) {
        const Id id = row.integer(0);
        if (const std::string email = composedText(row.text(1)); email != row.text(1)) {
            // An address whose composed form another member took meanwhile stays as it is, and is still found so.
            _database.run("UPDATE OR IGNORE members SET email = ? WHERE id = ?", {email, id});
        }
        const std::string firstName = composedText(row.text(2));
        const std::string lastName = composedText(row.text(3));
        // Both names are written when either differs. A NULL name may turn into empty text, which
        // `Row::text` reads the same way.
        if (firstName != row.text(2) || lastName != row.text(3)) {
            _database.run("UPDATE members SET first_name = ?, last_name = ? WHERE id = ?", {firstName, lastName, id});
        }
    }
    _database.script(fmt::format("PRAGMA user_version = {}", COMPOSED).c_str());
}

void Store::transaction(const std::function<void()>& work) {
    // The lock is taken before the transaction begins and released after it has ended, even when
    // `work` throws, so the statements of two threads never mix in one transaction.
    const std::lock_guard lock(_mutex);
    _database.transaction(work);
}

} // namespace vuzido::server
