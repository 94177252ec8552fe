#include "leaderboard/server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace grove::leaderboard {
namespace {

constexpr const char* JSON_TYPE = "application/json";
constexpr int STATUS_NOT_FOUND = 404;
constexpr int STATUS_TOO_LARGE = 413;
constexpr int STATUS_URI_TOO_LONG = 414;
constexpr int STATUS_HEADERS_TOO_LARGE = 431;

using Clock = std::chrono::steady_clock;

/// Set by a stream whose head has grown too large, for the error handler on the same thread.
thread_local bool t_headTooLarge = false;

Request WithoutBody(const httplib::Request& request) {
    return {request.method, request.path, {request.params.begin(), request.params.end()}, {}, request.remote_addr};
}

/// One connection, read for at most REQUEST_TIME in all and no more than MAX_HEAD_BYTES before its body, so that a
/// client who sends a byte now and then, or headers without end, holds a thread for a while and no memory.
class GuardedStream final : public httplib::Stream {
public:
    /// `stopping` tells whether the server is shutting down, which ends the wait at once.
    GuardedStream(socket_t socket, std::function<bool()> stopping)
        : m_socket(socket), m_deadline(Clock::now() + Server::REQUEST_TIME), m_stopping(std::move(stopping)) {}

    bool is_readable() const override { return m_next < m_buffered || Wait(POLLIN); }
    bool is_writable() const override { return Wait(POLLOUT); }

    ssize_t read(char* data, size_t size) override {
        if (m_next == m_buffered) {
            if (!Wait(POLLIN)) return -1;
            const ssize_t received = Retried([&] { return recv(m_socket, m_buffer.data(), m_buffer.size(), 0); });
            if (received <= 0) return received;
            m_next = 0;
            m_buffered = static_cast<std::size_t>(received);
        }
        std::size_t count = std::min(size, m_buffered - m_next);
        if (!m_headDone) {
            if (m_headBytes >= Server::MAX_HEAD_BYTES) {
                t_headTooLarge = true;
                return -1;
            }
            count = std::min(count, Server::MAX_HEAD_BYTES - m_headBytes);
            for (std::size_t i = 0; i < count && !m_headDone; ++i) {
                // The head ends at the first empty line after one that is not.
                const char c = m_buffer[m_next + i];
                if (c == '\r') continue;
                if (c != '\n') {
                    ++m_lineLength;
                    continue;
                }
                m_headDone = m_lineLength == 0 && m_headLines > 0;
                m_headLines += m_lineLength > 0 ? 1 : 0;
                m_lineLength = 0;
            }
            m_headBytes += count;
        }
        std::memcpy(data, m_buffer.data() + m_next, count);
        m_next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!Wait(POLLOUT)) return -1;
        return Retried([&] { return send(m_socket, data, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    static ssize_t Retried(auto call) {
        ssize_t result = 0;
        do {
            result = call();
        } while (result < 0 && errno == EINTR);
        return result;
    }

    /// Whether the socket is ready for `events` before the deadline.
    bool Wait(short events) const {
        constexpr auto SLICE = std::chrono::milliseconds(200);
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now());
            if (left.count() <= 0 || m_stopping()) return false;
            pollfd watched{.fd = m_socket, .events = events};
            const int ready = poll(&watched, 1, static_cast<int>(std::min(left, SLICE).count()));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    void Address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        char text[INET6_ADDRSTRLEN] = "";
        if (get(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
            port = ntohs(v6.sin6_port);
        }
        ip = text;
    }

    socket_t m_socket;
    Clock::time_point m_deadline;
    std::function<bool()> m_stopping;
    std::array<char, 4096> m_buffer{};
    std::size_t m_next = 0;
    std::size_t m_buffered = 0;
    std::size_t m_headBytes = 0;
    std::size_t m_lineLength = 0;  ///< Of the line of the head being read, without its CR.
    std::size_t m_headLines = 0;   ///< Lines of the head read so far, except empty ones.
    bool m_headDone = false;
};

}  // namespace

/// The HTTP layer, reading each connection through a GuardedStream. One request a connection.
class Server::Http final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override {
        t_headTooLarge = false;
        bool closed = false;
        bool answered = false;
        {
            GuardedStream stream(socket, [this] { return svr_sock_ == INVALID_SOCKET; });
            answered = process_request(stream, true, closed, nullptr);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return answered;
    }
};

Server::Server(const std::string& databaseFile, const std::string& host, int port)
    : m_service(databaseFile, Service::Hosting::Server), m_http(std::make_unique<Http>()), m_port(port) {
    m_http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Handle(WithoutBody(request)), JSON_TYPE);
    });
    m_http->Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        Request request = WithoutBody(in);
        // A chunked or compressed body does not announce its size. Keep just enough to see that it is too large.
        const auto keep = [&](const char* data, std::size_t size) {
            request.body.append(data, std::min(size, Service::MAX_BODY_BYTES + 1 - request.body.size()));
            return true;
        };
        if (!in.is_multipart_form_data()) read(keep);
        out.set_content(Handle(request), JSON_TYPE);
    });
    m_http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // Any other method would have its body buffered whole before it was refused.
        if (request.method == "GET" || request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
        response.status = STATUS_NOT_FOUND;
        response.set_content(Service::FailureEnvelope(Failure::NoSuchRequest), JSON_TYPE);
        return httplib::Server::HandlerResponse::Handled;
    });
    // What the HTTP layer refuses by itself, such as a broken request line or an address that is too long.
    m_http->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&,
                                                                      httplib::Response& response) {
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        if (t_headTooLarge) response.status = STATUS_HEADERS_TOO_LARGE;
        const int status = response.status;
        const bool tooLarge =
            status == STATUS_TOO_LARGE || status == STATUS_URI_TOO_LONG || status == STATUS_HEADERS_TOO_LARGE;
        response.set_content(Service::FailureEnvelope(tooLarge ? Failure::TooLarge : Failure::Malformed), JSON_TYPE);
        return httplib::Server::HandlerResponse::Handled;
    }));
    m_http->set_keep_alive_max_count(1);
    // The default would let a second server share the port unnoticed.
    m_http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    if (port == 0) m_port = m_http->bind_to_any_port(host);
    if (m_port < 0 || (port != 0 && !m_http->bind_to_port(host, port))) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    }
    m_listener = std::thread([this] { m_http->listen_after_bind(); });
    // Until then a stop would be ignored.
    while (!m_http->is_running()) std::this_thread::yield();
}

Server::~Server() {
    m_http->stop();
    m_listener.join();
}

std::string Server::Handle(const Request& request) {
    const std::scoped_lock lock(m_mutex);
    return m_service.Handle(request);
}

}  // namespace grove::leaderboard
