// Measures the leaderboard server on this machine while other clients hold connections to it: ordinary clients ask
// for the top list in a closed loop and time each answer, and newcomers from fresh addresses see whether they are let
// in. Traffic goes only to an address of this machine's loopback interface, and a run ends by itself.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Who a client stands for. Each kind comes from addresses of its own.
enum class Kind { Ordinary, SlowFromOne, SlowFromMany, Idle, Closing, Newcomer };

/// The server's address and the addresses that clients send from.
class Addresses {
public:
    /// Nothing unless `target` is an address of a loopback interface.
    static std::optional<Addresses> For(const std::string& target, int port) {
        Addresses addresses;
        sockaddr_storage& to = addresses.m_target;
        if (inet_pton(AF_INET, target.c_str(), &reinterpret_cast<sockaddr_in&>(to).sin_addr) == 1) {
            to.ss_family = AF_INET;
            reinterpret_cast<sockaddr_in&>(to).sin_port = htons(port);
        } else if (inet_pton(AF_INET6, target.c_str(), &reinterpret_cast<sockaddr_in6&>(to).sin6_addr) == 1) {
            to.ss_family = AF_INET6;
            reinterpret_cast<sockaddr_in6&>(to).sin6_port = htons(port);
        } else {
            return std::nullopt;
        }
        return addresses.OnLoopback() ? std::optional(addresses) : std::nullopt;
    }

    const sockaddr_storage& Target() const { return m_target; }

    /// The `index`th address of `kind`. IPv4 ones are in 127.0.0.0/8. An IPv6 one has a /64 of its own under the
    /// target's /48, which must be on the loopback interface (see --help), except that with ::1 all are ::1.
    sockaddr_storage Source(Kind kind, int index) const {
        static constexpr int FIRST[] = {1, 2, 0x100, 0x400, 0x800, 0xC00};
        const int number = FIRST[static_cast<int>(kind)] + index;
        sockaddr_storage from{};
        from.ss_family = m_target.ss_family;
        if (m_target.ss_family == AF_INET) {
            reinterpret_cast<sockaddr_in&>(from).sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + number);
            return from;
        }
        in6_addr& address = reinterpret_cast<sockaddr_in6&>(from).sin6_addr;
        address = reinterpret_cast<const sockaddr_in6&>(m_target).sin6_addr;
        if (IN6_IS_ADDR_LOOPBACK(&address)) return from;
        std::fill(std::begin(address.s6_addr) + 6, std::end(address.s6_addr), 0);
        address.s6_addr[6] = static_cast<std::uint8_t>(number >> 8);
        address.s6_addr[7] = static_cast<std::uint8_t>(number);
        address.s6_addr[15] = 1;
        return from;
    }

private:
    bool OnLoopback() const {
        ifaddrs* interfaces = nullptr;
        if (getifaddrs(&interfaces) != 0) return false;
        bool found = false;
        for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
            if (!each->ifa_addr || !(each->ifa_flags & IFF_LOOPBACK) || each->ifa_addr->sa_family != m_target.ss_family)
                continue;
            if (m_target.ss_family == AF_INET) {
                // The whole of 127.0.0.0/8 is this machine's.
                found = (ntohl(reinterpret_cast<const sockaddr_in&>(m_target).sin_addr.s_addr) >> 24) == 127;
            } else {
                found = std::memcmp(&reinterpret_cast<const sockaddr_in6*>(each->ifa_addr)->sin6_addr,
                                    &reinterpret_cast<const sockaddr_in6&>(m_target).sin6_addr, sizeof(in6_addr)) == 0;
            }
        }
        freeifaddrs(interfaces);
        return found;
    }

    sockaddr_storage m_target{};
};

/// A connection to the server from `source`, or -1.
int Connect(const Addresses& addresses, const sockaddr_storage& source) {
    const int family = addresses.Target().ss_family;
    const socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    const int client = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) return -1;
    if (bind(client, reinterpret_cast<const sockaddr*>(&source), size) != 0 ||
        connect(client, reinterpret_cast<const sockaddr*>(&addresses.Target()), size) != 0) {
        close(client);
        return -1;
    }
    return client;
}

/// Whether `reply` is a head and as much of a body as it says it has.
bool Whole(const std::string& reply) {
    const std::size_t head = reply.find("\r\n\r\n");
    const std::size_t length = reply.find("Content-Length: ");
    return head != std::string::npos && length < head &&
           reply.size() >= head + 4 + std::stoul(reply.substr(length + 16));
}

/// Sends `request` and reads the reply until the server closes, or with `toLength` until the reply is whole, or
/// until `patience` runs out.
std::string Exchange(const Addresses& addresses, const sockaddr_storage& source, const std::string& request,
                     std::chrono::milliseconds patience, bool toLength = false) {
    const int client = Connect(addresses, source);
    if (client < 0) return {};
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
    const auto deadline = Clock::now() + patience;
    std::string reply;
    char buffer[4096];
    while (!toLength || !Whole(reply)) {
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

bool Refused(std::string_view reply) {
    return reply.find(" 429 ") != std::string_view::npos || reply.find(" 503 ") != std::string_view::npos;
}

struct Tally {
    std::mutex mutex;
    std::vector<double> seconds;  ///< Of each answered request.
    int tooMany = 0;              ///< Answered "too many connections" (429).
    int busy = 0;                 ///< Answered "server busy" (503).
    int failed = 0;               ///< Not answered in time.

    void Count(const std::string& reply, double took) {
        const std::scoped_lock lock(mutex);
        if (reply.find("\"status\":1") != std::string::npos) {
            seconds.push_back(took);
        } else if (reply.find(" 429 ") != std::string::npos) {
            ++tooMany;
        } else if (reply.find(" 503 ") != std::string::npos) {
            ++busy;
        } else {
            ++failed;
        }
    }
};

/// Holds a connection open by sending a header a byte a second; when it is cut off, opens the next at once, and when
/// it is refused, a second later.
void SlowClient(const Addresses& addresses, const sockaddr_storage& source, Clock::time_point end,
                std::atomic<int>& cut, std::atomic<int>& refused) {
    const std::string head = "POST /user/login?package_name=load HTTP/1.1\r\nX-Slow: ";
    while (Clock::now() < end) {
        const int client = Connect(addresses, source);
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
                const bool wasRefused = count > 0 && Refused(std::string_view(buffer, count));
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

/// Holds connections that send nothing, opening the next as soon as one is closed.
void IdleClients(const Addresses& addresses, const std::vector<sockaddr_storage>& sources, Clock::time_point end,
                 std::atomic<int>& closed) {
    std::vector<pollfd> held(sources.size(), pollfd{.fd = -1, .events = POLLIN});
    while (Clock::now() < end) {
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (held[i].fd < 0) held[i].fd = Connect(addresses, sources[i]);
        }
        if (poll(held.data(), held.size(), 100) <= 0) continue;
        for (pollfd& each : held) {
            if (each.fd < 0 || !each.revents) continue;
            char buffer[512];
            if (recv(each.fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) continue;
            close(each.fd);
            each.fd = -1;
            ++closed;
        }
    }
    for (const pollfd& each : held) {
        if (each.fd >= 0) close(each.fd);
    }
}

/// Connects and closes at once, again and again, each time from the next of 250 addresses of its own.
void ClosingClient(const Addresses& addresses, int loop, Clock::time_point end, std::atomic<int>& connections) {
    for (int i = 0; Clock::now() < end; i = (i + 1) % 250) {
        const int client = Connect(addresses, addresses.Source(Kind::Closing, loop * 250 + i));
        if (client >= 0) {
            close(client);
            ++connections;
        } else {
            std::this_thread::sleep_for(1ms);
        }
    }
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

}  // namespace

int main(int argc, char** argv) {
    std::string target = "127.0.0.1";
    int port = 8470;
    int slowClients = 0;
    bool slowFromMany = false;
    int idle = 0;
    int idleAddresses = 1;
    int beside = 0;
    int closing = 0;
    int newcomers = 0;
    int clients = 4;
    bool toLength = false;
    double seconds = 20;
    double patience = 45;
    CLI::App app(
        "Times the leaderboard server on this machine while other clients hold connections to it.\n"
        "IPv4 clients come from 127.0.0.0/8. With an IPv6 target other than ::1, each client address has a /64 of its "
        "own under the target's /48, which must be on the loopback interface: inside `unshare -rn`, with addresses "
        "such as 2001:db8:0:N::1 added to lo");
    app.option_defaults()->always_capture_default();
    app.add_option("--target", target, "The server's address, one of this machine's loopback interface");
    app.add_option("--port", port, "The server's port")->check(CLI::Range(1, 65535));
    app.add_option("--slow", slowClients, "Clients that send a byte a second")->check(CLI::Range(0, 300));
    app.add_flag("--slow-from-many", slowFromMany, "Each slow client from an address of its own, not all from one");
    app.add_option("--idle", idle, "Connections that send nothing, each opened again as soon as it is closed")
        ->check(CLI::Range(0, 1000));
    app.add_option("--idle-addresses", idleAddresses, "Addresses that the idle connections share out")
        ->check(CLI::Range(1, 250));
    app.add_option("--beside", beside, "Idle connections from the ordinary clients' own address")
        ->check(CLI::Range(0, 16));
    app.add_option("--closing", closing, "Clients that connect and close at once, again and again")
        ->check(CLI::Range(0, 4));
    app.add_option("--newcomers", newcomers,
                   "Clients from fresh addresses, one after the other in the run, each asking "
                   "once, with a second's patience")
        ->check(CLI::Range(0, 250));
    app.add_option("--clients", clients, "Ordinary clients, each asking again as soon as it is answered")
        ->check(CLI::Range(0, 16));
    app.add_flag("--to-length", toLength,
                 "Ordinary clients read each answer to its length and ask again at once, not when the server closes");
    app.add_option("--seconds", seconds, "Length of the run")->check(CLI::Range(1.0, 120.0));
    app.add_option("--patience", patience, "Seconds an ordinary client waits for an answer")
        ->check(CLI::Range(1.0, 60.0));
    CLI11_PARSE(app, argc, argv);

    const std::optional<Addresses> found = Addresses::For(target, port);
    if (!found) {
        fmt::print(stderr, "{} is not an address of this machine's loopback interface\n", target);
        return 1;
    }
    const Addresses& addresses = *found;
    const sockaddr_storage ordinary = addresses.Source(Kind::Ordinary, 0);
    const auto waitFor = std::chrono::milliseconds(static_cast<int>(patience * 1000));
    const std::string login = Exchange(addresses, ordinary,
                                       "POST /user/login?package_name=load HTTP/1.1\r\nHost: load\r\n"
                                       "Content-Type: application/json\r\nContent-Length: 14\r\n\r\n{\"user_id\":\"\"}",
                                       waitFor);
    const std::size_t idAt = login.find("\"user_id\":\"");
    if (idAt == std::string::npos) {
        fmt::print(stderr, "no login: {}\n", login);
        return 1;
    }
    const std::string id = login.substr(idAt + 11, 32);
    const std::string list = fmt::format(
        "GET /leaderboard/list?package_name=load&user_id={}&order_by=level HTTP/1.1\r\nHost: load\r\n\r\n", id);

    const auto start = Clock::now();
    const auto end = start + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    std::atomic<int> cut = 0;
    std::atomic<int> slowRefused = 0;
    std::atomic<int> idleClosed = 0;
    std::atomic<int> closed = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < slowClients; ++i) {
        const sockaddr_storage source =
            slowFromMany ? addresses.Source(Kind::SlowFromMany, i) : addresses.Source(Kind::SlowFromOne, 0);
        threads.emplace_back([&, source] { SlowClient(addresses, source, end, cut, slowRefused); });
    }
    std::vector<sockaddr_storage> idleSources;
    for (int i = 0; i < idle; ++i) idleSources.push_back(addresses.Source(Kind::Idle, i % idleAddresses));
    for (int i = 0; i < beside; ++i) idleSources.push_back(ordinary);
    if (!idleSources.empty()) threads.emplace_back([&] { IdleClients(addresses, idleSources, end, idleClosed); });
    for (int i = 0; i < closing; ++i) threads.emplace_back([&, i] { ClosingClient(addresses, i, end, closed); });
    // Give them time to take their places.
    std::this_thread::sleep_for(slowClients + idle + beside + closing > 0 ? 1s : 0s);

    Tally tally;
    Tally arrivals;
    const auto measured = Clock::now();
    std::vector<std::jthread> askers;
    for (int i = 0; i < clients; ++i) {
        askers.emplace_back([&] {
            while (Clock::now() < end) {
                const auto asked = Clock::now();
                const std::string reply = Exchange(addresses, ordinary, list, waitFor, toLength);
                tally.Count(reply, std::chrono::duration<double>(Clock::now() - asked).count());
            }
        });
    }
    if (newcomers > 0) {
        askers.emplace_back([&] {
            const auto gap = (end - Clock::now()) / (newcomers + 1);
            for (int i = 0; i < newcomers; ++i) {
                std::this_thread::sleep_for(gap);
                const auto asked = Clock::now();
                const std::string reply = Exchange(addresses, addresses.Source(Kind::Newcomer, i), list, 1s);
                arrivals.Count(reply, std::chrono::duration<double>(Clock::now() - asked).count());
            }
        });
    }
    askers.clear();
    const double span = std::chrono::duration<double>(Clock::now() - measured).count();
    threads.clear();

    fmt::print(
        "slow {:3} from {:4}: answered {:6} ({:7.1f}/s), seconds median {:6.3f} p90 {:6.3f} max {:6.3f}, refused {} "
        "(429) {} (503), unanswered {}; slow cut off {}, slow refused {}; idle closed {}; closing connections {}\n",
        slowClients, slowFromMany ? "many" : "one", tally.seconds.size(), tally.seconds.size() / span,
        Percentile(tally.seconds, 0.5), Percentile(tally.seconds, 0.9), Percentile(tally.seconds, 1), tally.tooMany,
        tally.busy, tally.failed, cut.load(), slowRefused.load(), idleClosed.load(), closed.load());
    if (newcomers > 0) {
        fmt::print("newcomers {}: answered within 1 s {}, refused {} (429) {} (503), unanswered {}\n", newcomers,
                   arrivals.seconds.size(), arrivals.tooMany, arrivals.busy, arrivals.failed);
    }
    return 0;
}
