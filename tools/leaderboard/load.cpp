// Measures the leaderboard server on this machine while slow clients hold connections to it: ordinary clients ask
// for the top list in a closed loop and time each answer. Traffic goes to 127.0.0.1 alone, and a run ends by itself.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A connection to the server from `source`, a loopback address, or -1.
int Connect(int port, in_addr_t source) {
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(source)}};
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (client < 0) return -1;
    if (bind(client, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(client, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        close(client);
        return -1;
    }
    return client;
}

/// Sends `request` and reads the reply until the server closes or `patience` runs out.
std::string Exchange(int port, in_addr_t source, const std::string& request, std::chrono::milliseconds patience) {
    const int client = Connect(port, source);
    if (client < 0) return {};
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
    const auto deadline = Clock::now() + patience;
    std::string reply;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd watched{.fd = client, .events = POLLIN};
        if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) break;
        const ssize_t count = recv(client, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        reply.append(buffer, count);
    }
    close(client);
    return reply;
}

struct Tally {
    std::mutex mutex;
    std::vector<double> seconds;  ///< Of each answered request.
    int refused = 0;              ///< Answered "too many connections".
    int failed = 0;               ///< Not answered in time.
};

/// Holds a connection open by sending a header a byte a second; when it is cut off, opens the next at once, and when
/// it is refused, a second later.
void SlowClient(int port, in_addr_t source, Clock::time_point end, std::atomic<int>& cut, std::atomic<int>& refused) {
    const std::string head = "POST /user/login?package_name=load HTTP/1.1\r\nX-Slow: ";
    while (Clock::now() < end) {
        const int client = Connect(port, source);
        if (client < 0) {
            std::this_thread::sleep_for(100ms);
            continue;
        }
        bool open = send(client, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        while (open && Clock::now() < end) {
            pollfd watched{.fd = client, .events = POLLIN};
            if (poll(&watched, 1, 1000) > 0) {
                char buffer[512];
                const ssize_t count = recv(client, buffer, sizeof buffer, 0);
                const bool wasRefused = count > 0 && std::string_view(buffer, count).find(" 429 ") != std::string::npos;
                ++(wasRefused ? refused : cut);
                open = false;
                // A refused client tries again as slowly as it sends.
                if (wasRefused) std::this_thread::sleep_for(1s);
            } else {
                open = send(client, "a", 1, MSG_NOSIGNAL) == 1;
                if (!open) ++cut;
            }
        }
        close(client);
    }
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8470;
    int slowClients = 0;
    bool slowFromMany = false;
    int clients = 4;
    double seconds = 20;
    double patience = 45;
    CLI::App app("Times the leaderboard server on 127.0.0.1 while slow clients hold connections");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", port, "The server's port on 127.0.0.1")->check(CLI::Range(1, 65535));
    app.add_option("--slow", slowClients, "Clients that send a byte a second")->check(CLI::Range(0, 250));
    app.add_flag("--slow-from-many", slowFromMany, "Each slow client from an address of its own, not all from one");
    app.add_option("--clients", clients, "Ordinary clients, each asking again as soon as it is answered")
        ->check(CLI::Range(1, 16));
    app.add_option("--seconds", seconds, "Length of the run")->check(CLI::Range(1.0, 120.0));
    app.add_option("--patience", patience, "Seconds an ordinary client waits for an answer")
        ->check(CLI::Range(1.0, 60.0));
    CLI11_PARSE(app, argc, argv);

    // The ordinary clients come from 127.0.0.1, the slow ones from 127.0.0.2 or from 127.0.1.1 on.
    const in_addr_t ordinary = INADDR_LOOPBACK;
    const auto waitFor = std::chrono::milliseconds(static_cast<int>(patience * 1000));
    const std::string login = Exchange(port, ordinary,
                                       "POST /user/login?package_name=load HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                       "Content-Type: application/json\r\nContent-Length: 14\r\n\r\n{\"user_id\":\"\"}",
                                       waitFor);
    const std::size_t idAt = login.find("\"user_id\":\"");
    if (idAt == std::string::npos) {
        fmt::print(stderr, "no login: {}\n", login);
        return 1;
    }
    const std::string id = login.substr(idAt + 11, 32);
    const std::string list = fmt::format(
        "GET /leaderboard/list?package_name=load&user_id={}&order_by=level HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", id);

    const auto start = Clock::now();
    const auto end = start + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    std::atomic<int> cut = 0;
    std::atomic<int> slowRefused = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < slowClients; ++i) {
        const in_addr_t source = slowFromMany ? (INADDR_LOOPBACK | 0x100) + i : INADDR_LOOPBACK + 1;
        threads.emplace_back([&, source] { SlowClient(port, source, end, cut, slowRefused); });
    }
    // Give them time to take the threads.
    std::this_thread::sleep_for(slowClients > 0 ? 1s : 0s);

    Tally tally;
    const auto measured = Clock::now();
    std::vector<std::jthread> askers;
    for (int i = 0; i < clients; ++i) {
        askers.emplace_back([&] {
            while (Clock::now() < end) {
                const auto asked = Clock::now();
                const std::string reply = Exchange(port, ordinary, list, waitFor);
                const double took = std::chrono::duration<double>(Clock::now() - asked).count();
                const std::scoped_lock lock(tally.mutex);
                if (reply.find("\"status\":1") != std::string::npos) {
                    tally.seconds.push_back(took);
                } else if (reply.find(" 429 ") != std::string::npos) {
                    ++tally.refused;
                } else {
                    ++tally.failed;
                }
            }
        });
    }
    askers.clear();
    const double span = std::chrono::duration<double>(Clock::now() - measured).count();
    threads.clear();

    fmt::print(
        "slow {:3} from {:4}: answered {:6} ({:7.1f}/s), seconds median {:6.3f} p90 {:6.3f} max {:6.3f}, "
        "ordinary refused {}, unanswered {}; slow cut off {}, slow refused {}\n",
        slowClients, slowFromMany ? "many" : "one", tally.seconds.size(), tally.seconds.size() / span,
        Percentile(tally.seconds, 0.5), Percentile(tally.seconds, 0.9), Percentile(tally.seconds, 1), tally.refused,
        tally.failed, cut.load(), slowRefused.load());
    return 0;
}
