#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "leaderboard/database.h"

namespace grove::leaderboard {

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;  ///< Already unescaped.
    std::string body;
    /// The client's network address. Empty in a game, where nobody else can ask.
    std::string address;
};

/// The "code" of a failure envelope.
enum class Failure {
    Malformed = 1,
    TooLarge,
    NoSuchRequest,
    UnknownUser,
    NameTaken,
    Storage,
    TooManyUsers,
    TooManyConnections,
    ServerBusy,  ///< Every connection the server allows is open.
};

/// The leaderboard web service without its network: tools/leaderboard puts it behind a port, and a game with no
/// address configured calls it directly. One thread at a time.
class Service {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4096;
    static constexpr int TOP_LIST_ROWS = 50;
    /// New users that one address may have at once, and the seconds until it may have one more. A known user logs in
    /// as often as it likes.
    static constexpr double NEW_USERS_AT_ONCE = 10;
    static constexpr double SECONDS_PER_NEW_USER = 360;
    /// Seconds on a clock that never goes back.
    using Clock = std::function<double()>;

    enum class Hosting {
        Server,  ///< Every change is on the disk before it is answered.
        /// Never waits for the disk. The file is only a cache of one player's save, so a login that it has
        /// forgotten is given a new user instead of being refused for ever.
        InGame,
        /// As in a game, but with user ids that count up, so that a run can be repeated. They are no secret.
        Simulated,
    };

    /// Throws std::runtime_error if `file` cannot be used. ":memory:" keeps nothing.
    Service(const std::string& file, Hosting hosting, Clock clock = SteadySeconds);

    /// Always answers with a reply envelope.
    std::string Handle(const Request& request);
    static std::string FailureEnvelope(Failure failure);
    /// With a message of its own in place of the failure's.
    static std::string FailureEnvelope(Failure failure, std::string_view message);

private:
    static double SteadySeconds();
    /// Whether `address` may have a new user now; if it may, that is counted.
    bool TakeNewUser(const std::string& address);

    Database m_database;
    Hosting m_hosting;
    Clock m_clock;
    struct Allowance {
        double users = 0;  ///< Of NEW_USERS_AT_ONCE.
        double at = 0;     ///< When `users` was last counted.
    };
    std::map<std::string, Allowance> m_newUsers;  ///< By address.
};

}  // namespace grove::leaderboard
