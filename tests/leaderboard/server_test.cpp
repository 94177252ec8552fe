#include "leaderboard/server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace grove::leaderboard {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view LOGIN =
    "POST /user/login?package_name=a HTTP/1.1\r\nContent-Length: 14\r\n\r\n{\"user_id\":\"\"}";
/// Of a request that never ends.
constexpr std::string_view SLOW_START = "POST /user/login?package_name=a HTTP/1.1\r\nX-Slow: a";

/// A connection to the server from `source`, a loopback address other than 127.0.0.1 standing for another machine.
class Client {
public:
    Client(const Server& server, const char* source, std::string_view sent = {})
        : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source, &from.sin_addr);
        const sockaddr_in to{
            .sin_family = AF_INET, .sin_port = htons(server.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        send(m_socket, sent.data(), sent.size(), MSG_NOSIGNAL);
    }
    ~Client() { close(m_socket); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// All that the server sends until it closes the connection, or until `patience` runs out.
    std::string Reply(std::chrono::milliseconds patience = 10s) const {
        const auto deadline = Clock::now() + patience;
        std::string reply;
        char buffer[4096];
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd watched{.fd = m_socket, .events = POLLIN};
            if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) return reply + "(still open)";
            const ssize_t count = recv(m_socket, buffer, sizeof buffer, 0);
            if (count <= 0) return reply;
            reply.append(buffer, count);
        }
    }

private:
    int m_socket;
};

std::string Body(const std::string& reply) {
    const std::size_t start = reply.find("\r\n\r\n");
    return start == std::string::npos ? reply : reply.substr(start + 4);
}

TEST(LeaderboardServer, RefusesAnAddressItsConnectionsBeyondTheBoundAtOnceAndServesTheOthers) {
    const Server server(":memory:", "127.0.0.1", 0, {.requestTime = 30s, .connectionsPerAddress = 2});
    std::optional<Client> first(std::in_place, server, "127.0.0.2", SLOW_START);
    const Client second(server, "127.0.0.2", SLOW_START);

    // A whole request, so that a server without the bound would answer it properly.
    const std::string refused = Client(server, "127.0.0.2", LOGIN).Reply(5s);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 429 ")) << refused;
    EXPECT_EQ(Body(refused), Service::FailureEnvelope(Failure::TooManyConnections));
    EXPECT_TRUE(Body(Client(server, "127.0.0.3", LOGIN).Reply()).starts_with(R"({"status":1,)"));

    // Its place is free once one of them gives up.
    first.reset();
    std::string again;
    for (const auto end = Clock::now() + 10s; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
        again = Body(Client(server, "127.0.0.2", LOGIN).Reply());
        if (again.starts_with(R"({"status":1,)")) break;
    }
    EXPECT_TRUE(again.starts_with(R"({"status":1,)")) << again;
}

TEST(LeaderboardServer, AClientsTimeRunsFromItsConnectionEvenWhileItWaitsForAThread) {
    constexpr auto TIME = 2s;
    const Server server(":memory:", "127.0.0.1", 0, {.requestTime = TIME, .connectionsPerAddress = 0, .threads = 2});
    const Client holders[] = {{server, "127.0.0.2", SLOW_START}, {server, "127.0.0.3", SLOW_START}};
    const auto connected = Clock::now();
    const Client waitingSlowly(server, "127.0.0.4", SLOW_START);
    const Client waitingWithItsRequest(server, "127.0.0.5", LOGIN);

    // Cut off, with the answer to what cannot be read.
    const std::string unreadable = Service::FailureEnvelope(Failure::Malformed);
    EXPECT_EQ(Body(waitingSlowly.Reply(3 * TIME)), unreadable);
    EXPECT_LT(Clock::now() - connected, TIME * 3 / 2) << "given a time of its own once a thread took it";
    // What came in full while it waited is still answered.
    EXPECT_TRUE(Body(waitingWithItsRequest.Reply()).starts_with(R"({"status":1,)"));
    for (const Client& holder : holders) EXPECT_EQ(Body(holder.Reply(TIME)), unreadable);
}

TEST(LeaderboardServer, BehindAProxyRationsNewPlayersByTheAddressThatTheProxyNames) {
    const Server server(":memory:", "127.0.0.1", 0, {.behindProxy = true});
    const auto login = [&](std::string_view forwarded) {
        const std::string request = fmt::format(
            "POST /user/login?package_name=a HTTP/1.1\r\nX-Forwarded-For: {}\r\nContent-Length: "
            "14\r\n\r\n{{\"user_id\":\"\"}}",
            forwarded);
        return Body(Client(server, "127.0.0.1", request).Reply());
    };
    for (int player = 0; player < Service::NEW_USERS_AT_ONCE; ++player) {
        // What the client claims comes first, and does not count.
        ASSERT_TRUE(login(fmt::format("10.0.0.{}, 198.51.100.7", player)).starts_with(R"({"status":1,)"));
    }
    EXPECT_EQ(login("198.51.100.7"), Service::FailureEnvelope(Failure::TooManyUsers));
    EXPECT_TRUE(login("203.0.113.9").starts_with(R"({"status":1,)"));

    // Every connection comes from the proxy, which bounds them itself.
    const Client held[] = {{server, "127.0.0.1", SLOW_START},
                           {server, "127.0.0.1", SLOW_START},
                           {server, "127.0.0.1", SLOW_START},
                           {server, "127.0.0.1", SLOW_START}};
    EXPECT_TRUE(login("192.0.2.1").starts_with(R"({"status":1,)"));
}

TEST(LeaderboardServer, AnswersAnOverlongHeadAndABadBodyLengthAtOnceAndInTheirOwnWords) {
    const Server server(":memory:", "127.0.0.1", 0);
    const std::string start = "POST /user/login?package_name=a HTTP/1.1\r\n";
    const std::string body = "\r\n\r\n{\"user_id\":\"\"}";
    std::string manyLines = start;
    while (manyLines.size() <= Server::MAX_HEAD_BYTES) manyLines += "X-Pad: " + std::string(1000, 'a') + "\r\n";
    const std::string tooLarge = Service::FailureEnvelope(Failure::TooLarge);
    const struct {
        std::string request;
        const char* status;
        std::string reply;
    } cases[] = {
        {start + "Content-Length: abc" + body, "400 Bad Request", Service::FailureEnvelope(Failure::Malformed)},
        {start + "Content-Length: 14abc" + body, "400 Bad Request", Service::FailureEnvelope(Failure::Malformed)},
        {start + "Content-Length: -5" + body, "400 Bad Request", Service::FailureEnvelope(Failure::Malformed)},
        {start + "Content-Length: 99999999999999999999999" + body, "413 Payload Too Large", tooLarge},
        {start + "Content-Length: 100000" + body, "413 Payload Too Large", tooLarge},
        {start + "X-Pad: " + std::string(Server::MAX_LINE_BYTES - 9, 'a') + "\r\nContent-Length: 14" + body, "200 OK",
         ""},
        {start + "X-Pad: " + std::string(Server::MAX_LINE_BYTES, 'a') + "\r\nContent-Length: 14" + body,
         "431 Request Header Fields Too Large",
         Service::FailureEnvelope(Failure::TooLarge, "Request Header Fields Too Large")},
        {manyLines + "Content-Length: 14" + body, "431 Request Header Fields Too Large",
         Service::FailureEnvelope(Failure::TooLarge, "Request Header Fields Too Large")},
        {"GET /leaderboard/list?package_name=a&user_id=" + std::string(Server::MAX_LINE_BYTES, 'x') +
             " HTTP/1.1\r\n\r\n",
         "414 URI Too Long", Service::FailureEnvelope(Failure::TooLarge, "URI Too Long")},
    };
    for (const auto& [request, status, reply] : cases) {
        SCOPED_TRACE(request.substr(0, 80));
        // Well before the client's time would run out.
        const std::string got = Client(server, "127.0.0.1", request).Reply(Server::REQUEST_TIME / 2);
        EXPECT_TRUE(got.starts_with(fmt::format("HTTP/1.1 {}\r\n", status))) << got.substr(0, 200);
        if (!reply.empty()) {
            EXPECT_EQ(Body(got), reply);
        }
    }
}

}  // namespace
}  // namespace grove::leaderboard
