/*
 * Starts servers on loopback and speaks to them through raw sockets, which allows requests that
 * are broken off, malformed or sent in part. A client picks its own source address, sends its
 * bytes on connecting, and then collects the answer as plain text for comparison with the
 * service's envelopes. Servers in the test process use a database in memory and port 0, so each
 * starts empty on a port of the system's choice; one test runs the separate program instead.
 * Several tests depend on the order in which connections arrive, and short sleeps let the server
 * take note of one before the next.
 */
#include "leaderboard/server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/files.h"
#include "support/server_program.h"

namespace grove::leaderboard {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The announced length must match the body, and {"user_id":""} has 14 bytes.
constexpr std::string_view LOGIN =
    "POST /user/login?package_name=a HTTP/1.1\r\nContent-Length: 14\r\n\r\n{\"user_id\":\"\"}";
/// Of a request that never ends.
constexpr std::string_view SLOW_START = "POST /user/login?package_name=a HTTP/1.1\r\nX-Slow: a";
/// Whose answer the server writes before it has read the body, which the client then never sends.
constexpr std::string_view ANSWERED_EARLY =
    "POST /user/login?package_name=a HTTP/1.1\r\nContent-Length: 100000\r\n\r\n";

/// A connection to the server from `source`, a loopback address other than 127.0.0.1 standing for another machine.
class Client {
public:
    // Connects and sends within the constructor, so clients reach the server in the order in which
    // they are declared. With nothing to send, the connection is merely open.
    Client(const Server& server, const char* source, std::string_view sent = {})
        : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source, &from.sin_addr);
        const sockaddr_in to{
            .sin_family = AF_INET, .sin_port = htons(server.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // Binding has to come before connecting, or the system would choose the source address
        // itself. The port stays 0, which leaves that choice to the system.
        EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        // The server may have closed the connection already, and without MSG_NOSIGNAL writing to
        // it could end the whole test program with SIGPIPE.
        send(m_socket, sent.data(), sent.size(), MSG_NOSIGNAL);
    }
    ~Client() { close(m_socket); }
    // A copy would close the same descriptor a second time.
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// All that the server sends until it closes the connection, or until `patience` runs out.
    std::string Reply(std::chrono::milliseconds patience = 10s) const {
        // No reply is ever enough, so only the close or the deadline ends the reading.
        return Read(patience, [](const std::string&) { return false; });
    }

    /// The reply's head and as much of its body as it says it has, which a client that keeps its connection reads.
    std::string ReplyToItsLength(std::chrono::milliseconds patience = 10s) const {
        return Read(patience, [](const std::string& reply) {
            const std::size_t head = reply.find("\r\n\r\n");
            if (head == std::string::npos) return false;
            // The search gives npos, which is greater than any head, if the header is missing, and
            // a match inside the body also lies past the head; neither counts. With the head
            // ending at 80 and a length of 20, the reply is whole at 80 + 4 + 20 = 104 bytes. The
            // 16 skips "Content-Length: " itself.
            const std::size_t length = reply.find("Content-Length: ");
            return length < head && reply.size() >= head + 4 + std::stoul(reply.substr(length + 16));
        });
    }

private:
    /// What arrives until `enough` says so, the server closes the connection or `patience` runs out.
    std::string Read(std::chrono::milliseconds patience, const std::function<bool(const std::string&)>& enough) const {
        // One deadline covers all the reads, so a server that sends byte by byte cannot stretch
        // the patience.
        const auto deadline = Clock::now() + patience;
        std::string reply;
        char buffer[4096];
        while (!enough(reply)) {
            // Rounded up, since poll takes whole milliseconds: with 0.4 ms left it waits for 1 and
            // does not give up early.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd watched{.fd = m_socket, .events = POLLIN};
            // The mark tells a connection that stayed open from one that was closed. A reply of
            // just "(still open)" means that nothing arrived at all.
            if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) return reply + "(still open)";
            const ssize_t count = recv(m_socket, buffer, sizeof buffer, 0);
            // Zero is the server's orderly close and a negative count an error such as a reset.
            // Either way, what came before is the reply.
            if (count <= 0) return reply;
            reply.append(buffer, count);
        }
        return reply;
    }

    int m_socket;
};

// A reply without a head is returned whole, so that a failed comparison shows what did arrive.
std::string Body(const std::string& reply) {
    const std::size_t start = reply.find("\r\n\r\n");
    return start == std::string::npos ? reply : reply.substr(start + 4);
}

TEST(LeaderboardServer, RefusesAnAddressItsConnectionsBeyondTheBoundAtOnceAndServesTheOthers) {
    // The request time of 30 seconds keeps the unfinished requests in their places for as long as
    // the test needs them.
    const Server server(":memory:", "127.0.0.1", 0, {.requestTime = 30s, .connectionsPerAddress = 2});
    // Held in an optional so that the connection can be closed in the middle of the test.
    std::optional<Client> first(std::in_place, server, "127.0.0.2", SLOW_START);
    const Client second(server, "127.0.0.2", SLOW_START);

    // A whole request, so that a server without the bound would answer it properly.
    const std::string refused = Client(server, "127.0.0.2", LOGIN).Reply(5s);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 429 ")) << refused;
    EXPECT_EQ(Body(refused), Service::FailureEnvelope(Failure::TooManyConnections));
    // The bound is counted per address, so another address is served while the first has used up
    // its two places.
    EXPECT_TRUE(Body(Client(server, "127.0.0.3", LOGIN).Reply()).starts_with(R"({"status":1,)"));

    // Its place is free once one of them gives up.
    first.reset();
    std::string again;
    // The server notices the closed connection in its own time, so the login is tried again every
    // 20 ms for up to ten seconds.
    for (const auto end = Clock::now() + 10s; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
        again = Body(Client(server, "127.0.0.2", LOGIN).Reply());
        if (again.starts_with(R"({"status":1,)")) break;
    }
    EXPECT_TRUE(again.starts_with(R"({"status":1,)")) << again;
}

TEST(LeaderboardServer, AClientsTimeRunsFromItsConnectionEvenWhileItWaitsForAThread) {
    constexpr auto TIME = 2s;
    // Zero sets no bound per address. There are as many unfinished requests below as there are
    // threads.
    const Server server(":memory:", "127.0.0.1", 0, {.requestTime = TIME, .connectionsPerAddress = 0, .threads = 2});
    const Client holders[] = {{server, "127.0.0.2", SLOW_START}, {server, "127.0.0.3", SLOW_START}};
    // Taken before the waiting clients connect, so the time measured from here is never shorter
    // than theirs.
    const auto connected = Clock::now();
    const Client waitingSlowly(server, "127.0.0.4", SLOW_START);
    const Client waitingWithItsRequest(server, "127.0.0.5", LOGIN);

    // Cut off, with the answer to what cannot be read.
    const std::string unreadable = Service::FailureEnvelope(Failure::Malformed);
    EXPECT_EQ(Body(waitingSlowly.Reply(3 * TIME)), unreadable);
    // The limit is 3 seconds for a request time of 2. Were the time counted from when a thread
    // became free, after about 2 seconds, the client would be cut off only after about 4.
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
    // The first address changes with each player but the last one stays, so all these logins draw
    // on the same ration and use it up.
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

TEST(LeaderboardServer, WhenFullItDropsWhoHasWaitedLongestWithoutARequestAndElseSaysItIsBusy) {
    // Being busy is a 503 with a Retry-After header, unlike the 429 for an address that has too
    // many connections.
    const auto expectBusy = [](const std::string& reply) {
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 503 Service Unavailable\r\n")) << reply;
        EXPECT_NE(reply.find("\r\nRetry-After: "), std::string::npos) << reply;
        EXPECT_EQ(Body(reply), Service::FailureEnvelope(Failure::ServerBusy));
    };
    {
        // The four connections that follow fill the server, with no address above its own bound of
        // two.
        const Server server(":memory:", "127.0.0.1", 0,
                            {.requestTime = 30s, .connectionsPerAddress = 2, .connections = 4});
        const Client oldest(server, "127.0.0.2");
        // Sets the first client clearly apart in age from the three that follow, so that which one
        // has waited longest is not left to chance.
        std::this_thread::sleep_for(50ms);
        const Client others[] = {{server, "127.0.0.2"}, {server, "127.0.0.3"}, {server, "127.0.0.3"}};
        std::this_thread::sleep_for(50ms);

        // The fifth connection gets its place from the oldest one, which has sent nothing and is
        // told that the server is busy. The other three remain open and hear nothing.
        EXPECT_TRUE(Body(Client(server, "127.0.0.4", LOGIN).Reply()).starts_with(R"({"status":1,)"));
        expectBusy(oldest.Reply(1s));
        for (const Client& other : others) EXPECT_EQ(other.Reply(100ms), "(still open)");
    }
    // Each of these holds its place until the client sends the rest of what it announced, or its time is up.
    const Server server(":memory:", "127.0.0.1", 0,
                        {.requestTime = 30s, .connectionsPerAddress = 0, .threads = 1, .connections = 2});
    const Client answered(server, "127.0.0.2", ANSWERED_EARLY);
    // The refusal is read by its length, because the server keeps the connection open for the
    // announced 100000 bytes and a reading up to the close would use up its patience.
    EXPECT_TRUE(answered.ReplyToItsLength().starts_with("HTTP/1.1 413 ")) << "its thread waits for the rest";
    // Takes the second and last place. It has sent a request, so it is not one that may be dropped
    // for a newcomer.
    const Client waiting(server, "127.0.0.3", ANSWERED_EARLY);
    std::this_thread::sleep_for(100ms);
    // With nobody to drop, the newcomer itself is turned away, and within a second rather than
    // after the 30 of the request time.
    expectBusy(Client(server, "127.0.0.4", LOGIN).Reply(1s));
}

TEST(LeaderboardServer, ConnectionsThatSendNothingOrAreClosedAlreadyKeepNobodyWaiting) {
    const Server server(":memory:", "127.0.0.1", 0,
                        {.requestTime = 30s, .connectionsPerAddress = 0, .threads = 1, .connections = 3});
    const Client slow(server, "127.0.0.2", SLOW_START);
    std::this_thread::sleep_for(50ms);
    // A temporary lives only to the end of its statement, so these two connect and close at once
    // without sending anything.
    Client(server, "127.0.0.3");
    Client(server, "127.0.0.4");
    // Gives the server time to receive the closed connections, which with the slow one make up its
    // three places.
    std::this_thread::sleep_for(100ms);

    // Well before the slow client's time is up.
    EXPECT_TRUE(Body(Client(server, "127.0.0.5", LOGIN).Reply(5s)).starts_with(R"({"status":1,)"));
    // The slow client has neither been answered nor cut off, so the login did not get through at
    // its expense.
    EXPECT_EQ(slow.Reply(100ms), "(still open)") << "the closed ones were dropped, not the slow one";
}

TEST(LeaderboardServer, AClientThatAsksAgainTheMomentItHasItsAnswerIsNeverRefused) {
    const Server server(":memory:", "127.0.0.1", 0, {.requestTime = 30s, .connectionsPerAddress = 6});
    // Five idle connections under a bound of six leave one place, which each of the requests below
    // needs in turn.
    const Client idle[] = {{server, "127.0.0.2"},
                           {server, "127.0.0.2"},
                           {server, "127.0.0.2"},
                           {server, "127.0.0.2"},
                           {server, "127.0.0.2"}};
    const std::string list = "GET /leaderboard/list?package_name=a&user_id=x&order_by=level HTTP/1.1\r\n\r\n";
    int refused = 0;
    for (int request = 0; request < 300; ++request) {
        // The client reads by length and closes at the end of the statement, so the next one
        // connects while the server may still be finishing with this one. A place given back too
        // late would show as a 429.
        const std::string reply = Client(server, "127.0.0.2", list).ReplyToItsLength();
        ASSERT_TRUE(reply.starts_with("HTTP/1.1 ")) << reply;
        // Refusals are counted, not asserted one by one, so a failure tells how many of the 300
        // were refused.
        refused += reply.starts_with("HTTP/1.1 429 ") ? 1 : 0;
    }
    EXPECT_EQ(refused, 0);
}

// In each case the nth login looks different but belongs to the same client. The addresses
// 2001:db8:1:2::1 and 2001:db8:1:2::2 share their first 64 bits and so one ration, while
// 2001:db8:1:3::1 lies in another network. An IPv4 address written with ::ffff: in front counts as
// the plain one.
TEST(LeaderboardServer, RationsNewPlayersByIpv6NetworkAndByTheAddressTheProxyAddedAlone) {
    const struct {
        const char* what;
        std::function<std::string(int)> headers;  ///< Of the nth login from one client.
        std::string another;                      ///< Of a login from someone else.
    } cases[] = {
        {"one /64", [](int n) { return fmt::format("X-Forwarded-For: 2001:db8:1:2::{:x}\r\n", n + 1); },
         "X-Forwarded-For: 2001:db8:1:3::1\r\n"},
        {"IPv4, some of it written as IPv6",
         [](int n) { return fmt::format("X-Forwarded-For: {}198.51.100.7\r\n", n % 2 ? "::ffff:" : ""); },
         "X-Forwarded-For: 198.51.100.8\r\n"},
        {"a line of the client's own before the proxy's",
         [](int n) {
             // The second line stands for the proxy's. It has no space after the colon and one at
             // the end, and must still be read as the same address.
             return fmt::format("X-Forwarded-For: 10.0.0.{0}, 10.1.0.{0}\r\nX-Forwarded-For:198.51.100.7 \r\n", n);
         },
         "X-Forwarded-For: 10.0.0.1\r\nX-Forwarded-For: 203.0.113.9\r\n"},
        // Then the client is the proxy's own address, as with no header at all.
        {"not an address", [](int n) { return n % 2 ? fmt::format("X-Forwarded-For: nobody-{}\r\n", n) : ""; },
         "X-Forwarded-For: 203.0.113.9\r\n"},
    };
    for (const auto& [what, headers, another] : cases) {
        SCOPED_TRACE(what);
        // A new server for each case starts with a full ration.
        const Server server(":memory:", "127.0.0.1", 0, {.behindProxy = true});
        // The lines are put in as they are, so each must bring its own line ending. An empty
        // string sends no such header.
        const auto login = [&](const std::string& lines) {
            return Body(Client(server, "127.0.0.1",
                               "POST /user/login?package_name=a HTTP/1.1\r\n" + lines +
                                   "Content-Length: 14\r\n\r\n{\"user_id\":\"\"}")
                            .Reply());
        };
        for (int player = 0; player < Service::NEW_USERS_AT_ONCE; ++player) {
            ASSERT_TRUE(login(headers(player)).starts_with(R"({"status":1,)")) << player;
        }
        // The loop has used the numbers from 0 up to one below the limit, so this is the first
        // login beyond the ration.
        EXPECT_EQ(login(headers(Service::NEW_USERS_AT_ONCE)), Service::FailureEnvelope(Failure::TooManyUsers));
        EXPECT_TRUE(login(another).starts_with(R"({"status":1,)"));
    }
}

// Two equal lengths are accepted and two different ones refused, as they would leave open where
// the body ends. A package name of the byte FF is not valid UTF-8 and is turned down as malformed.
TEST(LeaderboardServer, ReadsEachBodyOneWayStoresOnlyTextAndAnswersWithTheWholeEnvelope) {
    const Server server(":memory:", "127.0.0.1", 0);
    const std::string login = "POST /user/login?package_name=a HTTP/1.1\r\n";
    // Begins with the end of the last header line and the blank line, so the header put before it
    // carries no line ending.
    const std::string body = "\r\n\r\n{\"user_id\":\"\"}";
    // The Range headers added to this must change nothing: the answer stays a 200 with the whole
    // envelope, not a 206 with a part of it.
    const std::string list = "GET /leaderboard/list?package_name=a&user_id=x&order_by=level HTTP/1.1\r\n";
    // The size of a chunk is written in hex, here bb8 for 3000. Two of them make a body of 6000
    // bytes that is over the limit although no header announces its length.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 3000, std::string(3000, ' '));
    const struct {
        std::string request;
        const char* status;
        std::string reply;  ///< Or the beginning of a success.
    } cases[] = {
        {login + "Content-Length: 14\r\nContent-Length: 14" + body, "200 OK", R"({"status":1,)"},
        {login + "Content-Length: 14\r\nContent-Length: 15" + body, "400 Bad Request",
         Service::FailureEnvelope(Failure::Malformed)},
        {login + "Transfer-Encoding: chunked\r\n\r\ne\r\n{\"user_id\":\"\"}\r\n0\r\n\r\n", "200 OK", R"({"status":1,)"},
        {login + "Transfer-Encoding: chunked\r\n\r\n" + chunk + chunk + "0\r\n\r\n", "413 Payload Too Large",
         Service::FailureEnvelope(Failure::TooLarge)},
        {"POST /user/login?package_name=%FF HTTP/1.1\r\nContent-Length: 14" + body, "200 OK",
         Service::FailureEnvelope(Failure::Malformed)},
        {list + "Range: bytes=0-4\r\n\r\n", "200 OK", Service::FailureEnvelope(Failure::UnknownUser)},
        {list + "Range: bytes=0-1,5-6\r\n\r\n", "200 OK", Service::FailureEnvelope(Failure::UnknownUser)},
        {list + "Range: bytes=900-\r\n\r\n", "200 OK", Service::FailureEnvelope(Failure::UnknownUser)},
    };
    for (const auto& [request, status, reply] : cases) {
        SCOPED_TRACE(request.substr(0, 120));
        // Half the request time is all the patience given, so an answer that came only when the
        // client's time ran out would fail.
        const std::string got = Client(server, "127.0.0.1", request).Reply(Server::REQUEST_TIME / 2);
        EXPECT_TRUE(got.starts_with(fmt::format("HTTP/1.1 {}\r\n", status))) << got.substr(0, 200);
        EXPECT_TRUE(Body(got).starts_with(reply)) << Body(got);
        // An envelope written out in full ends in a brace and is compared whole. The success given
        // above ends in a comma and is only a beginning.
        if (reply.ends_with('}')) {
            EXPECT_EQ(Body(got), reply);
        }
    }
}

TEST(LeaderboardServer, SaysWhereItListensInAFormThatCanBeUsed) {
    // Whether IPv6 works here is found out by binding to ::1. Having the socket alone is not
    // enough, as the loopback address may be missing.
    const int probe = socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 loopback{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    const bool v6 = probe >= 0 && bind(probe, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback) == 0;
    close(probe);
    if (!v6) GTEST_SKIP() << "this machine has no IPv6 loopback";
    // Runs the real program, since the form of the address is found in the line it prints on
    // starting.
    const ServerProgram server(
        fmt::format("'{}' --host ::1 --port 0 --db :memory:", platform::BesideProgram("leaderboard")), "Listening on ");
    // In a URL an IPv6 address needs brackets, or its colons could not be told from the one before
    // the port. The port is the system's choice and is left out of the comparison.
    EXPECT_TRUE(server.Address().starts_with("http://[::1]:")) << server.Address();
}

TEST(LeaderboardServer, AnswersAnOverlongHeadAndABadBodyLengthAtOnceAndInTheirOwnWords) {
    const Server server(":memory:", "127.0.0.1", 0);
    const std::string start = "POST /user/login?package_name=a HTTP/1.1\r\n";
    const std::string body = "\r\n\r\n{\"user_id\":\"\"}";
    // Each line added has 1009 bytes, made of 7 for the name, 1000 for the value and 2 for the
    // ending. It is the sum of many lines that goes over the limit for the head.
    std::string manyLines = start;
    while (manyLines.size() <= Server::MAX_HEAD_BYTES) manyLines += "X-Pad: " + std::string(1000, 'a') + "\r\n";
    const std::string tooLarge = Service::FailureEnvelope(Failure::TooLarge);
    // "X-Pad: " and the line ending take 9 bytes, so a value of MAX_LINE_BYTES - 9 fills a line
    // exactly and is accepted, while one of MAX_LINE_BYTES is 9 over. The length of 23 nines does
    // not fit in 64 bits and is still answered as too large, not as malformed.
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
        // Cut to 80 characters, because some of these requests are longer than a whole line may
        // be.
        SCOPED_TRACE(request.substr(0, 80));
        // Well before the client's time would run out.
        const std::string got = Client(server, "127.0.0.1", request).Reply(Server::REQUEST_TIME / 2);
        EXPECT_TRUE(got.starts_with(fmt::format("HTTP/1.1 {}\r\n", status))) << got.substr(0, 200);
        // An empty reply in the table means that only the status is checked.
        if (!reply.empty()) {
            EXPECT_EQ(Body(got), reply);
        }
    }
}

}  // namespace
}  // namespace grove::leaderboard
