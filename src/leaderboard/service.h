#pragma once

#include <cstddef>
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
};

/// The "code" of a failure envelope.
enum class Failure { Malformed = 1, TooLarge, NoSuchRequest, UnknownUser, NameTaken, Storage };

/// The leaderboard web service without its network: tools/leaderboard puts it behind a port, and a game with no
/// address configured calls it directly. One thread at a time.
class Service {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4096;
    static constexpr int TOP_LIST_ROWS = 50;

    enum class Hosting {
        Server,  ///< Every change is on the disk before it is answered.
        /// Never waits for the disk. The file is only a cache of one player's save, so a login that it has
        /// forgotten is given a new user instead of being refused for ever.
        InGame,
        /// As in a game, but with user ids that count up, so that a run can be repeated. They are no secret.
        Simulated,
    };

    /// Throws std::runtime_error if `file` cannot be used. ":memory:" keeps nothing.
    Service(const std::string& file, Hosting hosting);

    /// Always answers with a reply envelope.
    std::string Handle(const Request& request);
    static std::string FailureEnvelope(Failure failure);

private:
    Database m_database;
    Hosting m_hosting;
};

}  // namespace grove::leaderboard
