#pragma once

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace grove {

/// A loopback port that sends the same bytes to everyone who asks. Without any it accepts and never answers.
class RawServer {
public:
    static std::string Reply(std::string_view body, int status = 200) {
        return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\n\r\n{}", status, body);
    }
    /// An address at which nobody listens.
    static std::string DeadUrl() { return RawServer().Url(); }

    explicit RawServer(std::optional<std::string> bytes = {}) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, size) || listen(m_socket, 16) || getsockname(m_socket, generic, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        m_port = ntohs(address.sin_port);
        if (bytes) m_thread = std::thread([this, bytes] { Serve(*bytes); });
    }
    ~RawServer() {
        shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable()) m_thread.join();
        close(m_socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", m_port); }

private:
    void Serve(const std::string& bytes) const {
        for (int client; (client = accept(m_socket, nullptr, nullptr)) >= 0; close(client)) {
            char request[4096];
            recv(client, request, sizeof request, 0);
            send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            shutdown(client, SHUT_WR);
            while (recv(client, request, sizeof request, 0) > 0) {
            }
        }
    }

    int m_socket;
    int m_port = 0;
    std::thread m_thread;
};

/// Calls `step` until `done`, giving other threads time in between. False if that takes absurdly long.
bool StepUntil(auto step, auto done) {
    for (int tries = 0; tries < 20'000 && !done(); ++tries) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace grove
