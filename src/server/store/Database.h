/// One SQLite connection. Statements are literals and values are always bound, never spliced in:
///
///     database.run("UPDATE members SET points = points + ? WHERE id = ?", {points, id});
///
/// Failures throw. It is not thread-safe, but other processes may have the same file open.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace vuzido::server {

using Id = std::int64_t;
using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// One row of a result. NULL reads as zero or as the empty text.
struct Row {
    std::vector<Value> values;

    std::int64_t integer(size_t column) const { return read<std::int64_t>(column); }
    double real(size_t column) const { return read<double>(column); }
    std::string text(size_t column) const { return read<std::string>(column); }

private:
    template <class T>
    T read(size_t column) const {
        const T* value = std::get_if<T>(&values.at(column));
        return value ? *value : T();
    }
};

class Database final {
public:
    using Values = std::initializer_list<Value>;

    explicit Database(const std::string& path);

    /// Runs several statements that take no values.
    void script(const char* sql);
    /// Runs one statement and tells how many rows it changed.
    int run(const char* sql, Values values = {});
    std::vector<Row> rows(const char* sql, Values values = {});
    std::optional<Row> row(const char* sql, Values values = {});

    /// Keeps all that `work` changes, or none of it when it throws.
    void transaction(const std::function<void()>& work);

private:
    void check(int result) const;

    std::string _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace vuzido::server
