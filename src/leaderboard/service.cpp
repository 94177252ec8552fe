/*
 * Answers leaderboard requests from one SQLite table of users and wraps the replies in a common
 * JSON envelope. Handle checks the body size and the package name, builds a Board for that package
 * and that one request, and lets Route pick the Board method. Helpers at any depth throw Refusal,
 * which Handle turns into a failure envelope, so the methods return only successful data. What
 * lasts between requests is the database and the allowance of new users per address, which Board
 * reaches only through a callback. Inside, a user is known by row number; RequireUser turns the id
 * from the request into it.
 */
#include "leaderboard/service.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "leaderboard/names.h"

namespace grove::leaderboard {
namespace {

using Json = nlohmann::ordered_json;

// Counted in UTF-8 bytes, not characters: eight characters of four bytes each already fill it.
constexpr std::size_t MAX_NAME_BYTES = 32;
/// The pictures that an avatar number may stand for: the service hands them out, and the game sends them back.
constexpr int AVATAR_COUNT = 8;
/// Addresses that are kept track of before those whose allowance is full again are forgotten.
constexpr std::size_t ADDRESSES_KEPT = 4096;
constexpr std::array NAME_MOODS{"Sunny", "Brave", "Fluffy", "Merry", "Clever", "Bouncy", "Cosy"};
constexpr std::array NAME_THINGS{"Acorn", "Clover", "Pumpkin", "Daisy", "Turnip", "Apple", "Barley", "Berry"};

/// Thrown from anywhere in a request to answer it with a failure envelope.
struct Refusal {
    Failure failure;
};

// Status is 1 for success and 0 for failure, where the data is null. The ordered JSON type keeps
// the keys in the order written here.
std::string Envelope(int status, int code, std::string_view message, Json data) {
    return Json{{"status", status}, {"code", code}, {"message", message}, {"data", std::move(data)}}.dump();
}

// The checks come first because indexing a const JSON object with a key that it lacks is
// undefined. They also catch a body that did not parse, since that is no object.
const Json& Member(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw Refusal{Failure::Malformed};
    return object[key];
}

std::string Text(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    if (!value.is_string()) throw Refusal{Failure::Malformed};
    return value.get<std::string>();
}

/// From 0 to the largest number the game can read back.
std::int64_t Count(const Json& object, const char* key) {
    // The parser marks only integers without a minus sign as unsigned, so -1, 1.5 and 1.0 are all
    // refused, while 2147483647 still passes.
    const Json& value = Member(object, key);
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
        throw Refusal{Failure::Malformed};
    }
    return value.get<std::int64_t>();
}

// The reference points into the request, so it holds only as long as the request does.
const std::string& QueryValue(const Request& request, const std::string& key) {
    const auto found = request.query.find(key);
    if (found == request.query.end()) throw Refusal{Failure::Malformed};
    return found->second;
}

/// The id is the player's only credential. Nothing else is derived from it.
std::string NewUserId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no secure random source");
    // The format applies to each byte, and its leading zero keeps the length fixed: 16 bytes make
    // 32 hex digits.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// The users of one application.
class Board {
public:
    using NewUser = std::function<bool()>;

    Board(Database& database, std::string package, Service::Hosting hosting, NewUser mayAddUser)
        : m_database(database),
          m_package(std::move(package)),
          m_hosting(hosting),
          m_mayAddUser(std::move(mayAddUser)) {}

    // An empty id asks for a new user. An unknown one does too in a game, but on a server it falls
    // through to RequireUser and is refused.
    Json Login(const Json& body) {
        const bool replaceUnknown = m_hosting != Service::Hosting::Server;
        std::string id = Text(body, "user_id");
        if (id.empty() || (replaceUnknown && !FindUser(id))) {
            // Asking also uses up one of the address's new users, so it must happen only when one
            // is about to be added.
            if (!m_mayAddUser()) throw Refusal{Failure::TooManyUsers};
            id = AddUser();
        }
        return Profile(RequireUser(id));
    }

    Json UpdateProfile(const Json& body) {
        const std::int64_t user = RequireUser(Text(body, "user_id"));
        // Names are shown in other players' rich-text labels.
        const std::optional<std::string> name = PlainName(Text(body, "name"));
        if (!name || name->empty() || name->size() > MAX_NAME_BYTES) throw Refusal{Failure::Malformed};
        const std::int64_t avatar = Count(body, "avatar");
        if (avatar >= AVATAR_COUNT) throw Refusal{Failure::Malformed};
        // A free name falls back to the user's own number and passes, as does a name that only the
        // user itself has, so changing just its case or its avatar works.
        if (FindName(*name).value_or(user) != user) throw Refusal{Failure::NameTaken};
        m_database.Execute("UPDATE users SET name = ?2, avatar = ?3 WHERE number = ?1", {user, *name, avatar});
        return Profile(user);
    }

    Json UpdateTotals(const Json& body) {
        const std::int64_t user = RequireUser(Text(body, "user_id"));
        const Json& totals = Member(body, "total_criteria");
        // The totals replace the stored ones and may be lower. All four are checked while the
        // arguments are built, so a bad one throws before anything is written.
        m_database.Execute(
            "UPDATE users SET level = ?2, point = ?3, skin = ?4, coin = ?5 WHERE number = ?1",
            {user, Count(totals, "level"), Count(totals, "point"), Count(totals, "skin"), Count(totals, "coin")});
        return Json::object();
    }

    /// Of equal totals, the earlier player ranks first.
    Json List(const std::string& id, const std::string& order) {
        const std::int64_t user = RequireUser(id);
        // A column name cannot be bound, so only these three ever reach the statement.
        if (order != "level" && order != "coin" && order != "skin") throw Refusal{Failure::Malformed};
        // The place is worked out over the whole package before rows are dropped, so a user
        // outside the top keeps its true rank. Ranked 73rd, it comes as a 51st row and goes only
        // into current_user; ranked 3rd, it goes into both.
        Database::Rows rows = m_database.Query(
            fmt::format("SELECT * FROM (SELECT number, name, avatar, level, point, skin, coin,"
                        " ROW_NUMBER() OVER (ORDER BY {} DESC, number) AS place FROM users WHERE package = ?1)"
                        " WHERE place <= ?2 OR number = ?3 ORDER BY place",
                        order),
            {m_package, Service::TOP_LIST_ROWS, user});
        Json list{{"top_users", Json::array()}, {"current_user", nullptr}};
        while (rows.Next()) {
            const Json criteria{{"level", rows.Integer(3)},
                                {"point", rows.Integer(4)},
                                {"skin", rows.Integer(5)},
                                {"coin", rows.Integer(6)}};
            const std::int64_t rank = rows.Integer(7);
            const Json row{{"name", rows.Text(1)}, {"avatar", rows.Text(2)}, {"rank", rank}, {"criteria", criteria}};
            if (rank <= Service::TOP_LIST_ROWS) list["top_users"].push_back(row);
            if (rows.Integer(0) == user) list["current_user"] = row;
        }
        return list;
    }

private:
    // The statement must take the package as ?1 and the value as ?2, and select the number first.
    std::optional<std::int64_t> FindNumber(std::string_view sql, std::string_view value) {
        Database::Rows rows = m_database.Query(sql, {m_package, value});
        return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    }

    std::optional<std::int64_t> FindUser(std::string_view id) {
        return FindNumber("SELECT number FROM users WHERE package = ?1 AND id = ?2", id);
    }

    /// The user whose name looks like `name`. Every name is read, which is fine for a service of this size.
    std::optional<std::int64_t> FindName(std::string_view name) {
        const std::string key = NameKey(name);
        Database::Rows rows = m_database.Query("SELECT number, name FROM users WHERE package = ?1", {m_package});
        while (rows.Next()) {
            if (NameKey(rows.Text(1)) == key) return rows.Integer(0);
        }
        return std::nullopt;
    }

    std::int64_t RequireUser(std::string_view id) {
        if (const auto user = FindUser(id)) return *user;
        throw Refusal{Failure::UnknownUser};
    }

    // Counts over all packages, as they share the table. An empty table gives 1, and an aggregate
    // always yields a row, so the result of Next needs no check.
    std::int64_t NextNumber() {
        Database::Rows rows = m_database.Query("SELECT IFNULL(MAX(number), 0) + 1 FROM users");
        rows.Next();
        return rows.Integer(0);
    }

    /// The game finds its own row by name, so no two users share one.
    std::string AddUser() {
        // One less than the next number, because the loop counts up before its first try. In an
        // empty table that try is serial 1, "Brave Clover 1".
        std::int64_t serial = NextNumber() - 1;
        std::string name;
        // A player may have chosen such a name already, so later serials are tried until one is
        // free.
        do {
            ++serial;
            name = fmt::format("{} {} {}", NAME_MOODS[serial % NAME_MOODS.size()],
                               NAME_THINGS[serial % NAME_THINGS.size()], serial);
        } while (FindName(name));
        // The simulated id is padded to the same 32 digits as a random one. It takes NextNumber
        // rather than the serial, which may have skipped ahead over taken names.
        const std::string id =
            m_hosting == Service::Hosting::Simulated ? fmt::format("{:032x}", NextNumber()) : NewUserId();
        m_database.Execute("INSERT INTO users (package, id, name, avatar) VALUES (?1, ?2, ?3, ?4)",
                           {m_package, id, name, serial % AVATAR_COUNT});
        return id;
    }

    // The number must belong to an existing user, as Next is not checked; both callers get it from
    // RequireUser.
    Json Profile(std::int64_t user) {
        Database::Rows rows = m_database.Query("SELECT id, name, avatar FROM users WHERE number = ?1", {user});
        rows.Next();
        return {{"user_id", rows.Text(0)}, {"name", rows.Text(1)}, {"avatar", rows.Integer(2)}};
    }

    Database& m_database;
    std::string m_package;
    Service::Hosting m_hosting;
    NewUser m_mayAddUser;
};

Json Route(Board& board, const Request& request) {
    if (request.method == "GET" && request.path == "/leaderboard/list") {
        return board.List(QueryValue(request, "user_id"), QueryValue(request, "order_by"));
    }
    if (request.method == "POST") {
        // With exceptions off, bad JSON gives a discarded value instead of throwing. The Board
        // methods then refuse it as malformed, but an unknown path is still reported as such.
        const Json body = Json::parse(request.body, nullptr, false);
        if (request.path == "/user/login") return board.Login(body);
        if (request.path == "/user/update") return board.UpdateProfile(body);
        if (request.path == "/leaderboard/update") return board.UpdateTotals(body);
    }
    throw Refusal{Failure::NoSuchRequest};
}

std::string_view Describe(Failure failure) {
    // Without a default case, compilers can warn when a new failure is not handled here.
    switch (failure) {
        case Failure::Malformed:
            return "malformed request";
        case Failure::TooLarge:
            return "body too large";
        case Failure::NoSuchRequest:
            return "no such request";
        case Failure::UnknownUser:
            return "unknown user";
        case Failure::NameTaken:
            return "name taken";
        case Failure::TooManyUsers:
            return "too many new users from this address";
        case Failure::TooManyConnections:
            return "too many connections from this address";
        case Failure::ServerBusy:
            return "server busy";
        case Failure::Storage:
            break;
    }
    return "storage failure";
}

}  // namespace

Service::Service(const std::string& file, Hosting hosting, Clock clock)
    : m_database(file), m_hosting(hosting), m_clock(std::move(clock)) {
    m_database.Execute(hosting == Hosting::Server ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    m_database.Execute("PRAGMA journal_mode = WAL");
    // An existing table is left as it is, so a column added here does not reach older files. The
    // unique pair compares names exactly; names that merely look alike are caught by FindName.
    m_database.Execute(
        "CREATE TABLE IF NOT EXISTS users (number INTEGER PRIMARY KEY, package TEXT NOT NULL,"
        " id TEXT NOT NULL UNIQUE, name TEXT NOT NULL, avatar INTEGER NOT NULL,"
        " level INTEGER NOT NULL DEFAULT 0, point INTEGER NOT NULL DEFAULT 0,"
        " skin INTEGER NOT NULL DEFAULT 0, coin INTEGER NOT NULL DEFAULT 0, UNIQUE (package, name))");
}

std::string Service::Handle(const Request& request) {
    if (request.body.size() > MAX_BODY_BYTES) return FailureEnvelope(Failure::TooLarge);
    try {
        const std::string& package = QueryValue(request, "package_name");
        // It is stored with each user, and read back as text.
        if (!IsUtf8(package)) throw Refusal{Failure::Malformed};
        // The callback holds a reference to the request, which is fine because the Board is gone
        // before Handle returns.
        Board board(m_database, package, m_hosting, [this, &request] { return TakeNewUser(request.address); });
        return Envelope(1, 0, "ok", Route(board, request));
    } catch (const Refusal& refusal) {
        // Refusal does not derive from std::exception, so it needs this handler of its own.
        return FailureEnvelope(refusal.failure);
    } catch (const std::exception& error) {
        return Envelope(0, static_cast<int>(Failure::Storage), error.what(), nullptr);
    }
}

double Service::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The allowance refills steadily and is worked out only when asked for. An address that has used
// all ten has 0.5 after 180 seconds and is refused, and has 1 after 360 and gets a user.
bool Service::TakeNewUser(const std::string& address) {
    if (address.empty()) return true;
    const double now = m_clock();
    const auto refilled = [now](const Allowance& allowance) {
        return std::min(NEW_USERS_AT_ONCE, allowance.users + (now - allowance.at) / SECONDS_PER_NEW_USER);
    };
    if (m_newUsers.size() >= ADDRESSES_KEPT) {
        // Forgetting a full allowance loses nothing, since a new entry starts full. Dropping one
        // that is still refilling would give its address a fresh ten.
        std::erase_if(m_newUsers, [&](const auto& entry) { return refilled(entry.second) >= NEW_USERS_AT_ONCE; });
    }
    Allowance& allowance = m_newUsers.try_emplace(address, Allowance{NEW_USERS_AT_ONCE, now}).first->second;
    // Stored even when the answer is no: the fraction gained so far is kept along with the new
    // time, so asking often does not slow the refill.
    allowance = {refilled(allowance), now};
    if (allowance.users < 1) return false;
    allowance.users -= 1;
    return true;
}

std::string Service::FailureEnvelope(Failure failure) {
    return FailureEnvelope(failure, Describe(failure));
}

std::string Service::FailureEnvelope(Failure failure, std::string_view message) {
    return Envelope(0, static_cast<int>(failure), message, nullptr);
}

}  // namespace grove::leaderboard
