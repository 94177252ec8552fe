#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "leaderboard/service.h"

namespace httplib {
class Server;
}

namespace grove::leaderboard {

/// The service behind a TCP port. It serves on threads of its own for as long as it lives.
class Server {
public:
    /// How long a client has to send its request, and how large the request line and headers may be together.
    static constexpr std::chrono::seconds REQUEST_TIME{5};
    static constexpr std::size_t MAX_HEAD_BYTES = 16 * 1024;

    /// Port 0 takes any free one. Throws std::runtime_error if the file or the port cannot be used.
    Server(const std::string& databaseFile, const std::string& host, int port);
    ~Server();

    int Port() const { return m_port; }

private:
    std::string Handle(const Request& request);

    std::mutex m_mutex;
    Service m_service;
    class Http;
    std::unique_ptr<Http> m_http;
    int m_port;
    std::thread m_listener;
};

}  // namespace grove::leaderboard
