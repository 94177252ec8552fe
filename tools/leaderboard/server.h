#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "leaderboard/service.h"

namespace httplib {
class Server;
}

namespace grove::leaderboard {

/// What a server allows each client.
struct ServerLimits {
    /// Counted from the moment the connection is accepted, however long it then waits for a thread.
    std::chrono::milliseconds requestTime{5000};
    /// Connections that one address, or one IPv6 /64 network, may have open at once, waiting ones included. Those
    /// beyond are refused at once. 0 sets no bound.
    int connectionsPerAddress = 6;
    /// Whether every client comes through a proxy on this machine, which names the client in the header
    /// X-Forwarded-For. New players are then rationed by that address, and connections are not bounded by address.
    bool behindProxy = false;
    /// That serve requests. 0: one fewer than the processors, and at least 8.
    int threads = 0;
    /// Connections open at once, from everyone together. When they are all open, a newcomer takes the place of the
    /// one that has waited longest without sending a whole request; with none such, it is told that the server is
    /// busy.
    std::size_t connections = 512;
};

/// The service behind a TCP port. It serves on threads of its own for as long as it lives.
class Server {
public:
    /// How long a client has to send its request by default, and how large the request line and headers may be
    /// together. The HTTP layer allows any one line of them no more than
    /// MAX_LINE_BYTES, with its line break.
    static constexpr std::chrono::milliseconds REQUEST_TIME = ServerLimits{}.requestTime;
    static constexpr std::size_t MAX_HEAD_BYTES = 16 * 1024;
    static constexpr std::size_t MAX_LINE_BYTES = 8 * 1024;

    using Limits = ServerLimits;

    /// Port 0 takes any free one. Throws std::runtime_error if the file or the port cannot be used.
    Server(const std::string& databaseFile, const std::string& host, int port, ServerLimits limits = {});
    ~Server();

    int Port() const { return m_port; }

private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        int socket = -1;
        Clock::time_point deadline;
        std::string network;   ///< The address, or its /64, that it counts against.
        std::string received;  ///< What it has sent so far.
    };
    enum class Admission { Admitted, AddressFull, ServerFull };

    std::string Handle(const Request& request);
    void Listen(const std::string& host, int port);
    /// Accepts connections and reads each until it has sent a whole request, so that a client who sends slowly, or
    /// nothing, holds no thread. Then it is handed to a worker.
    void Accept();
    void Work();
    /// Whether `network` may open one more connection, which is then counted: refused when that network has its
    /// share open (`AddressFull`) or when the server has all it can hold (`ServerFull`).
    Admission Admit(const std::string& network);
    void Release(const std::string& network);
    void Hand(Connection connection);

    std::mutex m_mutex;
    Service m_service;
    class Http;
    std::unique_ptr<Http> m_http;
    Limits m_limits;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;

    std::mutex m_queueMutex;
    std::condition_variable m_queued;
    std::deque<Connection> m_waiting;   ///< With a whole request, for a worker.
    std::map<std::string, int> m_open;  ///< By network: being read, waiting or being served.
    std::size_t m_openCount = 0;

    std::thread m_acceptor;
    std::vector<std::thread> m_workers;
};

}  // namespace grove::leaderboard
