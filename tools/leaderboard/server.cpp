#include "leaderboard/server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace grove::leaderboard {
namespace {

constexpr const char* JSON_TYPE = "application/json";
constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_NOT_FOUND = 404;
constexpr int STATUS_TOO_LARGE = 413;
constexpr int STATUS_URI_TOO_LONG = 414;
constexpr int STATUS_HEADERS_TOO_LARGE = 431;
constexpr int STATUS_TOO_MANY_REQUESTS = 429;
/// What a connection may still send after an early answer is read and thrown away, so that closing does not reset
/// the connection before the client has read that answer.
constexpr std::size_t MAX_DRAINED_BYTES = 1 << 20;

using Clock = std::chrono::steady_clock;

/// Set by a stream whose head, or a header line, has grown too large, for the error handler on the same thread.
thread_local bool t_headTooLarge = false;
/// Set when the request was answered before its body was read.
thread_local bool t_answeredEarly = false;

/// Behind a proxy, the client is the last address that the proxy's header names: those before it are the client's
/// own word.
std::string ClientAddress(const httplib::Request& request, bool behindProxy) {
    if (!behindProxy || !request.has_header("X-Forwarded-For")) return request.remote_addr;
    const std::string header = request.get_header_value("X-Forwarded-For");
    std::string_view named = header;
    if (const std::size_t comma = named.find_last_of(','); comma != std::string_view::npos)
        named.remove_prefix(comma + 1);
    while (!named.empty() && named.front() == ' ') named.remove_prefix(1);
    while (!named.empty() && named.back() == ' ') named.remove_suffix(1);
    return named.empty() ? request.remote_addr : std::string(named);
}

Request WithoutBody(const httplib::Request& request, bool behindProxy) {
    return {request.method,
            request.path,
            {request.params.begin(), request.params.end()},
            {},
            ClientAddress(request, behindProxy)};
}

/// A declared body length that is not plain digits, or that is beyond what the service reads, is answered at once:
/// the HTTP layer would wait for such a body until the client's time ran out.
std::optional<Failure> CheckBodyLength(const httplib::Request& request) {
    if (!request.has_header("Content-Length")) return std::nullopt;
    const std::string header = request.get_header_value("Content-Length");
    std::string_view value = header;
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return Failure::Malformed;
    const std::size_t first = value.find_first_not_of('0');
    const std::string_view number = first == std::string_view::npos ? "0" : value.substr(first);
    if (number.size() > 9 || std::stoul(std::string(number)) > Service::MAX_BODY_BYTES) return Failure::TooLarge;
    return std::nullopt;
}

/// One connection, read until its deadline and no more than MAX_HEAD_BYTES before its body, so that a client who
/// sends a byte now and then, or headers without end, holds a thread for a while and no memory.
class GuardedStream final : public httplib::Stream {
public:
    /// `stopping` tells whether the server is shutting down, which ends the wait at once.
    GuardedStream(socket_t socket, Clock::time_point deadline, std::function<bool()> stopping)
        : m_socket(socket), m_deadline(deadline), m_stopping(std::move(stopping)) {}

    bool is_readable() const override { return m_next < m_buffered || Wait(POLLIN); }
    bool is_writable() const override { return Wait(POLLOUT); }

    ssize_t read(char* data, size_t size) override {
        if (m_next == m_buffered) {
            if (!Wait(POLLIN)) return -1;
            const std::size_t wanted = m_lateBytes ? std::min(*m_lateBytes, m_buffer.size()) : m_buffer.size();
            const ssize_t received = Retried([&] { return recv(m_socket, m_buffer.data(), wanted, 0); });
            if (received <= 0) return received;
            if (m_lateBytes) *m_lateBytes -= static_cast<std::size_t>(received);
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
                    // The HTTP layer refuses a longer header line as merely malformed.
                    if (++m_lineLength + 2 > Server::MAX_LINE_BYTES && m_headLines > 0) t_headTooLarge = true;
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

    /// Whether the socket is ready for `events` before the deadline. The deadline may have passed while the
    /// connection waited for a thread: then what had arrived by the time it was taken is still read, and the answer
    /// written if the socket takes it at once, but nothing is waited for.
    bool Wait(short events) const {
        constexpr auto SLICE = std::chrono::milliseconds(200);
        for (;;) {
            if (m_stopping()) return false;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now());
            if (left.count() <= 0) return events == POLLIN ? LateBytes() > 0 : Ready(events, 0) > 0;
            const int ready = Ready(events, static_cast<int>(std::min(left, SLICE).count()));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    int Ready(short events, int milliseconds) const {
        pollfd watched{.fd = m_socket, .events = events};
        return poll(&watched, 1, milliseconds);
    }

    /// What may still be read once the deadline has passed, counted when it first is.
    std::size_t LateBytes() const {
        if (!m_lateBytes) {
            int arrived = 0;
            m_lateBytes = ioctl(m_socket, FIONREAD, &arrived) == 0 ? static_cast<std::size_t>(std::max(arrived, 0)) : 0;
        }
        return *m_lateBytes;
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
    mutable std::optional<std::size_t> m_lateBytes;
    std::array<char, 4096> m_buffer{};
    std::size_t m_next = 0;
    std::size_t m_buffered = 0;
    std::size_t m_headBytes = 0;
    std::size_t m_lineLength = 0;  ///< Of the line of the head being read, without its CR.
    std::size_t m_headLines = 0;   ///< Lines of the head read so far, except empty ones.
    bool m_headDone = false;
};

}  // namespace

/// The HTTP layer: it reads each connection through a GuardedStream, one request a connection. The server accepts and
/// hands out the connections itself, so that it can count them by address and refuse the excess before a thread is
/// taken.
class Server::Http final : public httplib::Server {
public:
    /// Answers the request on `socket`, if it comes before `deadline`, and closes the socket. `answered` runs once the
    /// client has had its answer and is read no more, just before the socket is closed.
    void Serve(int socket, Clock::time_point deadline, const std::atomic<bool>& stopping,
               const std::function<void()>& answered) {
        t_headTooLarge = false;
        t_answeredEarly = false;
        {
            GuardedStream stream(socket, deadline, [&stopping] { return stopping.load(); });
            bool closed = false;
            process_request(stream, true, closed, nullptr);
        }
        // What it still sends after an early answer holds the thread, so it counts until then.
        if (t_answeredEarly) Drain(socket, deadline, stopping);
        answered();
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

private:
    /// Never called: the server does not listen through this class.
    bool process_and_close_socket(socket_t socket) override {
        close(socket);
        return false;
    }

    /// Reads what the client still sends after an early answer, until it closes, the deadline or a bound.
    static void Drain(int socket, Clock::time_point deadline, const std::atomic<bool>& stopping) {
        constexpr auto SLICE = std::chrono::milliseconds(200);
        shutdown(socket, SHUT_WR);
        std::array<char, 4096> buffer{};
        for (std::size_t drained = 0; drained < MAX_DRAINED_BYTES && !stopping;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return;
            pollfd watched{.fd = socket, .events = POLLIN};
            const int ready = poll(&watched, 1, static_cast<int>(std::min(left, SLICE).count()));
            if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
            const ssize_t received = ready > 0 ? recv(socket, buffer.data(), buffer.size(), 0) : -1;
            if (received <= 0) return;
            drained += static_cast<std::size_t>(received);
        }
    }
};

namespace {

/// The address that a client's connections count against: an IPv4 address, or the /64 network of an IPv6 one.
std::string NetworkOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        return std::string(reinterpret_cast<const char*>(&v4.sin_addr), sizeof v4.sin_addr);
    }
    if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        const auto* bytes = reinterpret_cast<const char*>(&v6.sin6_addr);
        // An IPv4 client of a server that listens on both.
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) return std::string(bytes + 12, 4);
        return std::string(bytes, 8) + "/64";
    }
    return {};
}

/// Tells a client that it has too many connections open, without waiting for it, and closes the connection.
void Refuse(int socket) {
    const std::string body = Service::FailureEnvelope(Failure::TooManyConnections);
    const std::string reply = fmt::format(
        "HTTP/1.1 {} Too Many Requests\r\nConnection: close\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
        STATUS_TOO_MANY_REQUESTS, JSON_TYPE, body.size(), body);
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
    // What it has sent already is read, as far as it has come, so that the close does not reset the connection.
    std::array<char, 4096> buffer{};
    for (std::size_t drained = 0; drained < MAX_DRAINED_BYTES;) {
        const ssize_t received = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received <= 0) break;
        drained += static_cast<std::size_t>(received);
    }
    close(socket);
}

}  // namespace

Server::Server(const std::string& databaseFile, const std::string& host, int port, ServerLimits limits)
    : m_service(databaseFile, Service::Hosting::Server), m_http(std::make_unique<Http>()), m_limits(limits) {
    m_http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Handle(WithoutBody(request, m_limits.behindProxy)), JSON_TYPE);
    });
    m_http->Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        Request request = WithoutBody(in, m_limits.behindProxy);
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
        std::optional<Failure> failure;
        if (request.method != "GET" && request.method != "POST") {
            response.status = STATUS_NOT_FOUND;
            failure = Failure::NoSuchRequest;
        } else if ((failure = CheckBodyLength(request))) {
            response.status = *failure == Failure::TooLarge ? STATUS_TOO_LARGE : STATUS_BAD_REQUEST;
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        t_answeredEarly = true;
        response.set_content(Service::FailureEnvelope(*failure), JSON_TYPE);
        return httplib::Server::HandlerResponse::Handled;
    });
    // What the HTTP layer refuses by itself, such as a broken request line or an address that is too long.
    m_http->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            if (t_headTooLarge) response.status = STATUS_HEADERS_TOO_LARGE;
            switch (response.status) {
                case STATUS_TOO_LARGE:
                    response.set_content(Service::FailureEnvelope(Failure::TooLarge), JSON_TYPE);
                    break;
                // The envelope tells what was too large in the words of the status line.
                case STATUS_URI_TOO_LONG:
                    response.set_content(Service::FailureEnvelope(Failure::TooLarge, "URI Too Long"), JSON_TYPE);
                    break;
                case STATUS_HEADERS_TOO_LARGE:
                    response.set_content(Service::FailureEnvelope(Failure::TooLarge, "Request Header Fields Too Large"),
                                         JSON_TYPE);
                    break;
                default:
                    response.set_content(Service::FailureEnvelope(Failure::Malformed), JSON_TYPE);
            }
            return httplib::Server::HandlerResponse::Handled;
        }));
    m_http->set_keep_alive_max_count(1);

    Listen(host, port);
    const int workers = m_limits.threads > 0
                            ? m_limits.threads
                            : static_cast<int>(std::max(8u, std::max(1u, std::thread::hardware_concurrency()) - 1));
    for (int i = 0; i < workers; ++i) m_workers.emplace_back([this] { Work(); });
    m_acceptor = std::thread([this] { Accept(); });
}

Server::~Server() {
    m_stopping = true;
    m_queued.notify_all();
    m_acceptor.join();
    for (std::thread& worker : m_workers) worker.join();
    for (const Connection& waiting : m_waiting) close(waiting.socket);
    close(m_listener);
}

void Server::Listen(const std::string& host, int port) {
    const std::string failure = fmt::format("cannot listen on {}:{}", host, port);
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        throw std::runtime_error(failure);
    }
    for (const addrinfo* each = found; each && m_listener < 0; each = each->ai_next) {
        m_listener = socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
        if (m_listener < 0) continue;
        // Only this: an option that shares the port would let a second server take it unnoticed.
        const int yes = 1;
        setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(m_listener, each->ai_addr, each->ai_addrlen) != 0 || listen(m_listener, SOMAXCONN) != 0) {
            close(m_listener);
            m_listener = -1;
        }
    }
    freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (m_listener < 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        throw std::runtime_error(failure);
    }
    m_port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

void Server::Accept() {
    constexpr int SLICE_MS = 200;
    while (!m_stopping) {
        pollfd watched{.fd = m_listener, .events = POLLIN};
        if (poll(&watched, 1, SLICE_MS) <= 0) continue;
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        const int client = accept4(m_listener, reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC);
        if (client < 0) {
            // Out of descriptors, say: give those open a moment to end.
            if (errno != EINTR && errno != EAGAIN && errno != ECONNABORTED) poll(nullptr, 0, SLICE_MS / 4);
            continue;
        }
        // The client's time runs from here, however long it waits for a thread.
        const Clock::time_point deadline = Clock::now() + m_limits.requestTime;
        std::string network = NetworkOf(address);
        if (!Admit(network)) {
            Refuse(client);
            continue;
        }
        {
            const std::scoped_lock lock(m_queueMutex);
            m_waiting.push_back({client, deadline, std::move(network)});
        }
        m_queued.notify_one();
    }
}

bool Server::Admit(const std::string& network) {
    const std::scoped_lock lock(m_queueMutex);
    if (m_openCount >= MAX_CONNECTIONS) return false;
    int& open = m_open[network];
    const int bound = m_limits.behindProxy ? 0 : m_limits.connectionsPerAddress;
    if (bound > 0 && open >= bound) return false;
    ++open;
    ++m_openCount;
    return true;
}

void Server::Work() {
    for (;;) {
        Connection connection;
        {
            std::unique_lock lock(m_queueMutex);
            m_queued.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping) return;
            connection = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
        // A client may ask again the moment it has its answer: by then this connection no longer counts.
        m_http->Serve(connection.socket, connection.deadline, m_stopping, [&] { Release(connection.network); });
    }
}

void Server::Release(const std::string& network) {
    const std::scoped_lock lock(m_queueMutex);
    --m_openCount;
    if (const auto found = m_open.find(network); found != m_open.end() && --found->second <= 0) m_open.erase(found);
}

std::string Server::Handle(const Request& request) {
    const std::scoped_lock lock(m_mutex);
    return m_service.Handle(request);
}

}  // namespace grove::leaderboard
