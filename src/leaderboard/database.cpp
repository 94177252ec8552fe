#include "leaderboard/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace grove::leaderboard {
namespace {

void Check(int result) {
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view value) {
    // A null pointer would bind NULL instead of empty text.
    const char* text = value.empty() ? "" : value.data();
    return sqlite3_bind_text(statement, index, text, static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

}  // namespace

Database::Rows::Rows(sqlite3_stmt* statement) : m_statement(statement, sqlite3_finalize) {}

bool Database::Rows::Next() {
    const int result = sqlite3_step(m_statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

std::int64_t Database::Rows::Integer(int column) const {
    return sqlite3_column_int64(m_statement.get(), column);
}

std::string Database::Rows::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(m_statement.get(), column);
    return {text, text + sqlite3_column_bytes(m_statement.get(), column)};
}

Database::Database(const std::string& file) : m_connection(nullptr, sqlite3_close) {
    // The file holds user ids, which are credentials. SQLite gives its journals the same permissions. A link planted
    // in its place or beside it, in a folder that others may write to, would carry them elsewhere: it is refused,
    // here and again by SQLite at every open, so that one planted in between is refused too.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (file != ":memory:") {
        flags |= SQLITE_OPEN_NOFOLLOW;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const std::string path = file + suffix;
            std::error_code ignored;
            if (std::filesystem::is_symlink(path, ignored)) throw std::runtime_error(path + " is a link, not followed");
        }
        const int created = open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (created < 0 && errno == ELOOP) throw std::runtime_error(file + " is a link, not followed");
        if (created >= 0) close(created);
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    m_connection.reset(connection);
    Check(result);
}

Database::Rows Database::Query(std::string_view sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    Rows rows(statement);
    int index = 0;
    for (const Value& value : values) {
        Check(std::visit([&](auto held) { return Bind(statement, ++index, held); }, value));
    }
    return rows;
}

void Database::Execute(std::string_view sql, std::initializer_list<Value> values) {
    Rows rows = Query(sql, values);
    while (rows.Next()) {
    }
}

}  // namespace grove::leaderboard
