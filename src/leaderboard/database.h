#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace grove::leaderboard {

/// The little of SQLite that the service needs. Every failure throws std::runtime_error.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;

    class Rows {
    public:
        /// Moves to the next row; false after the last.
        bool Next();
        std::int64_t Integer(int column) const;
        std::string Text(int column) const;

    private:
        friend class Database;
        explicit Rows(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
    };

    /// A file, or ":memory:". The file, or a journal beside it, may not be a link; the folders on the way may.
    explicit Database(const std::string& file);

    /// One statement, with `values` bound to its ?1, ?2... Nothing happens until the first Next.
    Rows Query(std::string_view sql, std::initializer_list<Value> values = {});
    void Execute(std::string_view sql, std::initializer_list<Value> values = {});

private:
    void Open(const std::string& file, int flags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace grove::leaderboard
