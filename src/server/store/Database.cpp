/*
 * Runs SQL on one SQLite connection and turns what it finds into rows of values. Single statements
 * go through `rows`, which prepares, binds, steps and finalizes; `run` and `row` only reshape its
 * result. Failures become exceptions in `check`, and `transaction` relies on that to roll back.
 */
#include "server/store/Database.h"

#include "server/support/Notices.h"
#include "server/support/Refusal.h"

#include <sqlite3.h>

#include <stdexcept>

namespace vuzido::server {
namespace {

// How long a statement waits for another connection's lock before it fails as busy, which `check`
// throws.
constexpr int BUSY_TIMEOUT_MS = 5000;

// Visits a Value: the type it holds picks the overload, and so the SQLite type.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const {
        // SQLITE_STATIC makes no copy, so the text must outlive the statement's use; `rows`
        // finalizes before its caller's values go.
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    default: return nullptr;
    }
}

} // namespace

Database::Database(const std::string& path) : _path(path), _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // Owned before the check, since a failed open usually still leaves a handle, which holds the
    // error message and must be closed.
    _connection.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
}

void Database::script(const char* sql) {
    check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

// The count is that of the latest insert, update or delete, so it means nothing after other
// statements.
int Database::run(const char* sql, Values values) {
    rows(sql, values);
    return sqlite3_changes(_connection.get());
}

std::vector<Row> Database::rows(const char* sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    // Frees the statement also when a bind or a step throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) {
        // SQLite numbers parameters from 1, hence the increment first.
        check(std::visit(Binder{statement, ++index}, value));
    }

    std::vector<Row> found;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = found.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.values.push_back(readColumn(statement, column));
        }
    }
    // Anything but a normal end throws, and the rows read so far are dropped.
    check(result);
    return found;
}

std::optional<Row> Database::row(const char* sql, Values values) {
    std::vector<Row> found = rows(sql, values);
    if (found.empty()) {
        return std::nullopt;
    }
    return std::move(found.front());
}

// Not to be nested: SQLite refuses a BEGIN inside a transaction. Any exception from `work`, a
// Refusal included, undoes its writes and reaches the caller.
void Database::transaction(const std::function<void()>& work) {
    // Taking the write lock first makes another process wait, where upgrading a read lock later would fail.
    script("BEGIN IMMEDIATE");
    try {
        work();
        script("COMMIT");
    } catch (...) {
        // Not through `script`, whose own exception would replace the one being handled if SQLite
        // had already rolled back.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::check(int result) const {
    // Nothing was written, and the player's game is still on their device: they can play on, and the save is tried
    // again at the next change.
    if ((result & 0xff) == SQLITE_FULL) {
        Notices::server().note(Notice::DiskFull, "the disk is full: saves are refused");
        throw Refusal("The server could not\nsave: its disk is full.");
    }
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(_path + ": " + sqlite3_errmsg(_connection.get()));
    }
}

} // namespace vuzido::server
