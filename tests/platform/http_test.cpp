/*
 * Runs the HTTP client against small loopback servers that misbehave in chosen ways, and the
 * leaderboard server against clients that do. Requests go through Exchange, which sends and then
 * polls until the reply arrives, while ExchangeRaw and Connect use bare sockets for input that the
 * client would not produce. The servers listen on ports the system picks, so tests ask them for
 * their address. The last test drives the leaderboard inside the process, which answers by counted
 * polls instead of over a socket.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "leaderboard/server.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/files.h"
#include "support/raw_server.h"
#include "support/server_program.h"
#include "support/temp_dir.h"

namespace grove::platform {
namespace {

using namespace std::chrono_literals;

// Replies are handed over by Poll, so one that arrives before Send returns counts as a failure. If
// none comes before StepUntil gives up, the test is marked failed and the caller gets an empty
// response.
HttpResponse Exchange(Http& http, HttpRequest request) {
    std::optional<HttpResponse> reply;
    http.Send(std::move(request), [&](const HttpResponse& response) { reply = response; });
    EXPECT_FALSE(reply) << "answered from inside Send";
    EXPECT_TRUE(StepUntil([&] { http.Poll(); }, [&] { return reply.has_value(); }));
    return reply.value_or(HttpResponse{});
}

// With an empty base only the path is left, which is what LocalLeaderboard is given. The package
// name holds an encoded space.
HttpRequest Login(const std::string& base, std::string body) {
    return {HttpRequest::Method::Post, base + "/user/login?package_name=a%20b", {}, std::move(body)};
}

TEST(CurlHttp, EveryWayOfFailingIsReportedWithoutTheAddress) {
    const RawServer notHttp("\x01\x02 nonsense");
    const RawServer broken(RawServer::Reply("{}", 500));
    // One byte more than the client accepts.
    const RawServer endless(RawServer::Reply(std::string(CurlHttp::MAX_REPLY_BYTES + 1, 'x')));
    CurlHttp http;
    for (const std::string& url :
         {RawServer::DeadUrl(), notHttp.Url(), broken.Url(), endless.Url(), std::string("file:///etc/hostname")}) {
        // The query carries a word that is easy to find, so an error text quoting the address
        // would give itself away.
        const HttpResponse reply = Exchange(http, {.url = url + "?user_id=secret"});
        EXPECT_TRUE(reply.Failed()) << url;
        EXPECT_EQ(reply.error.find("secret"), std::string::npos);
        EXPECT_LE(reply.body.size(), CurlHttp::MAX_REPLY_BYTES);
    }
    CurlHttp impatient(50ms);
    // The temporary server lives until the end of the whole expression. Its port therefore stays
    // open during the exchange, and the 50 ms limit is what ends the wait.
    EXPECT_TRUE(Exchange(impatient, {.url = RawServer().Url()}).Failed());
}

TEST(CurlHttp, RefusesACertificateThatNobodyVouchesFor) {
    const TempDir folder;
    const std::string identity = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-keyout {0}/key -out {0}/certificate 2> /dev/null",
        folder.Path());
    ASSERT_EQ(std::system(identity.c_str()), 0);
    // Port 0 lets the system choose. The server then prints a line starting with "ACCEPT ", and
    // the rest of that line becomes its Address.
    const ServerProgram server(
        fmt::format("openssl s_server -www -accept 127.0.0.1:0 -key {0}/key -cert {0}/certificate", folder.Path()),
        "ACCEPT ");

    CurlHttp http;
    const HttpResponse reply = Exchange(http, {.url = "https://" + server.Address()});
    EXPECT_NE(reply.error.find("certificate"), std::string::npos) << reply.error;
    EXPECT_EQ(reply.body, "");
}

TEST(CurlHttp, AHangingTransferHoldsUpNeitherOthersNorTheExit) {
    const RawServer hanging;
    const RawServer working(RawServer::Reply("hello"));
    // With a limit of 24 hours the hanging transfer cannot time out during the test. The client is
    // declared last and so destroyed first, while that server still listens; its destructor must
    // neither wait for the transfer nor call back.
    CurlHttp http(24h);
    http.Send({.url = hanging.Url()}, [](const HttpResponse&) { FAIL(); });
    EXPECT_EQ(Exchange(http, {.url = working.Url()}).body, "hello");
}

/// A socket connected to that loopback port.
int Connect(int port) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return client;
}

/// Sends `bytes` as they are and gives back the body of the reply.
std::string ExchangeRaw(int port, std::string_view bytes) {
    const int client = Connect(port);
    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the whole test program.
    send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string reply;
    char buffer[4096];
    // Reads until the other side closes or an error occurs, so this suits only requests after
    // which the server hangs up.
    for (ssize_t count; (count = recv(client, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, count);
    close(client);
    const std::size_t headersEnd = reply.find("\r\n\r\n");
    return headersEnd == std::string::npos ? "" : reply.substr(headersEnd + 4);
}

TEST(LeaderboardServer, AnswersWhatItCannotReadWithAnEnvelopeAndRefusesToShareItsPort) {
    using leaderboard::Failure;
    using leaderboard::Service;
    const leaderboard::Server server(":memory:", "127.0.0.1", 0);
    CurlHttp http;
    const std::string base = fmt::format("http://127.0.0.1:{}", server.Port());
    EXPECT_EQ(Exchange(http, Login(base, std::string(200'000, ' '))).body, Service::FailureEnvelope(Failure::TooLarge));
    const HttpResponse longAddress =
        Exchange(http, {.url = base + "/leaderboard/list?package_name=a&user_id=" + std::string(10'000, 'x')});
    EXPECT_EQ(longAddress.body, Service::FailureEnvelope(Failure::TooLarge, "URI Too Long"));
    EXPECT_EQ(ExchangeRaw(server.Port(), "GIVE ME\r\n\r\n"), Service::FailureEnvelope(Failure::Malformed));
    // The first server still runs and holds the port.
    EXPECT_THROW(leaderboard::Server(":memory:", "127.0.0.1", server.Port()), std::runtime_error);
}

TEST(LeaderboardServer, ClientsWhoSendAByteNowAndThenAreCutOffAndHoldUpNobodyForLong) {
    // All from this machine, and so from one address: without a bound on its connections, as behind a proxy.
    const leaderboard::Server server(":memory:", "127.0.0.1", 0, {.connectionsPerAddress = 0});
    // More of them than the server has threads.
    const int slowClients = static_cast<int>(std::max(8u, std::thread::hardware_concurrency())) + 2;
    // The slow threads share both: `stop` tells them to quit, and `cut` counts those whose
    // connection the server has ended.
    std::atomic<bool> stop = false;
    std::atomic<int> cut = 0;
    // Declared after `stop` and `cut`, because a jthread joins when destroyed and both must
    // outlive the threads that use them.
    std::vector<std::jthread> slow;
    for (int i = 0; i < slowClients; ++i) {
        // One after the other, so that they all come before the next client.
        slow.emplace_back([&, client = Connect(server.Port())] {
            // The header never gets its closing blank line. At one byte per 200 ms, more than 1000
            // bytes take over 200 s, so a client that is not cut off would outlast the test's
            // patience.
            const std::string head = "POST /user/login?package_name=a HTTP/1.1\r\nX-Slow: " + std::string(1000, 'a');
            for (const char c : head) {
                if (stop) break;
                // Sending starts to fail once the server has dropped the connection, though
                // possibly a byte or so later.
                if (send(client, &c, 1, MSG_NOSIGNAL) != 1) {
                    ++cut;
                    break;
                }
                std::this_thread::sleep_for(200ms);
            }
            close(client);
        });
    }
    // Lets the slow clients settle in before the ordinary one arrives.
    std::this_thread::sleep_for(500ms);

    CurlHttp http(3 * leaderboard::Server::REQUEST_TIME);
    const HttpResponse reply = Exchange(http, Login(fmt::format("http://127.0.0.1:{}", server.Port()), "{}"));
    EXPECT_FALSE(reply.Failed()) << reply.error;
    EXPECT_TRUE(reply.body.starts_with(R"({"status":0,"code":1,)")) << reply.body;
    // The step does nothing; the pauses inside StepUntil give the server time to drop the
    // remaining clients.
    EXPECT_TRUE(StepUntil([] {}, [&] { return cut == slowClients; })) << cut << " of " << slowClients << " cut off";
    stop = true;
}

TEST(LeaderboardServer, StopsReadingHeadersThatHaveNoEnd) {
    const leaderboard::Server server(":memory:", "127.0.0.1", 0);
    constexpr std::size_t BUDGET = 64 << 20;
    const int client = Connect(server.Port());
    const timeval patience{.tv_sec = 10};
    // A server that stops reading but keeps the connection open would block send for good once the
    // buffers are full. After 10 s send fails instead, which ends the loop below.
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::string lines = "POST /user/login?package_name=a HTTP/1.1\r\n";
    while (lines.size() < 64 * 1024) lines += "X-Pad: " + std::string(1000, 'a') + "\r\n";
    std::size_t sent = 0;
    while (sent < BUDGET && send(client, lines.data(), lines.size(), MSG_NOSIGNAL) > 0) sent += lines.size();
    close(client);
    // Falling short of the 64 MiB means that a send failed, so the server had stopped taking
    // headers.
    EXPECT_LT(sent, BUDGET);
}

TEST(LeaderboardServer, RationsNewUsersByTheClientsAddress) {
    const leaderboard::Server server(":memory:", "127.0.0.1", 0);
    CurlHttp http;
    const std::string base = fmt::format("http://127.0.0.1:{}", server.Port());
    // Uses up the whole allowance for this address; the login after the loop is the first one too
    // many.
    for (int user = 0; user < leaderboard::Service::NEW_USERS_AT_ONCE; ++user) {
        ASSERT_TRUE(Exchange(http, Login(base, R"({"user_id":""})")).body.starts_with(R"({"status":1,"code":0,)"));
    }
    EXPECT_EQ(Exchange(http, Login(base, R"({"user_id":""})")).body,
              leaderboard::Service::FailureEnvelope(leaderboard::Failure::TooManyUsers));
}

TEST(LocalLeaderboard, AnswersOnAFixedFrameEvenWhenItsFileIsRuined) {
    const TempDir folder;
    // 5000 question marks are no database, so the board has to start without the old contents.
    ReplaceFile(folder.File("board.db"), std::string(5000, '?'));
    LocalLeaderboard board(folder.File("board.db"));
    std::string reply;
    board.Send(Login("", R"({"user_id":"from-the-lost-file"})"), [&](const HttpResponse& got) { reply = got.body; });
    for (int frame = 0; frame < LocalLeaderboard::REPLY_FRAMES; ++frame) {
        // Checked before each Poll, so the answer may come neither early nor late but exactly with
        // poll number REPLY_FRAMES.
        EXPECT_EQ(reply, "");
        board.Poll();
    }
    EXPECT_TRUE(reply.starts_with(R"({"status":1,"code":0,)")) << reply;
}

}  // namespace
}  // namespace grove::platform
