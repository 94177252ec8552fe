#include "leaderboard/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
    if (file == ":memory:") {
        Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        return;
    }
    // The file holds user ids, which are credentials. SQLite gives its journals the same permissions. A link planted
    // in its place or beside it, in a folder that others may write to, would carry them elsewhere: it is refused,
    // here and again by SQLite at every open, so that one planted in between is refused too. SQLite refuses a link
    // anywhere on the way, though, and the folders above are the owner's choice (a home on another disk): so the way
    // to the folder is resolved first, and only the board's own names may not be links.
    const std::filesystem::path given(file);
    const std::filesystem::path folder = given.has_parent_path() ? given.parent_path() : ".";
    const std::unique_ptr<char, void (*)(void*)> resolved(realpath(folder.c_str(), nullptr), std::free);
    if (!resolved)
        throw std::runtime_error(fmt::format("{} cannot be reached: {}", folder.string(), std::strerror(errno)));
    const std::string path = (std::filesystem::path(resolved.get()) / given.filename()).string();

    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::is_symlink(path + suffix, ignored))
            throw std::runtime_error(path + suffix + " is a link, not followed");
    }
    int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool created = descriptor >= 0;
    if (!created && errno == EEXIST) descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ELOOP) throw std::runtime_error(path + " is a link, not followed");
        throw std::runtime_error(fmt::format("{} cannot be opened: {}", path, std::strerror(errno)));
    }
    close(descriptor);
    try {
        Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
    } catch (const std::runtime_error&) {
        if (created) unlink(path.c_str());  // still empty: SQLite writes nothing before the first statement
        throw;
    }
}

void Database::Open(const std::string& file, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    m_connection.reset(connection);
    if (result == SQLITE_OK) return;
    if (result == SQLITE_CANTOPEN_SYMLINK ||
        (connection && sqlite3_extended_errcode(connection) == SQLITE_CANTOPEN_SYMLINK))
        throw std::runtime_error(file + " leads through a link, not followed");
    const int error = connection ? sqlite3_system_errno(connection) : 0;
    const std::string message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result);
    throw std::runtime_error(error == 0 ? fmt::format("{}: {}", file, message)
                                        : fmt::format("{}: {} ({})", file, message, std::strerror(error)));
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
