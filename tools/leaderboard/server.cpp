#include "leaderboard/server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace grove::leaderboard {
namespace {

constexpr const char* JSON_TYPE = "application/json";
constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_NOT_FOUND = 404;
constexpr int STATUS_TOO_LARGE = 413;
constexpr int STATUS_URI_TOO_LONG = 414;
constexpr int STATUS_HEADERS_TOO_LARGE = 431;
constexpr int STATUS_TOO_MANY_REQUESTS = 429;
constexpr int STATUS_UNAVAILABLE = 503;
/// What a connection may still send after an early answer is read and thrown away, so that closing does not reset
/// the connection before the client has read that answer.
constexpr std::size_t MAX_DRAINED_BYTES = 1 << 20;
/// What is read of a connection before it goes to a worker: a head and a body within their bounds, with room for the
/// framing of a chunked body. Whoever sends more is refused by the HTTP layer.
constexpr std::size_t MAX_GATHERED_BYTES = 2 * (Server::MAX_HEAD_BYTES + Service::MAX_BODY_BYTES);

using Clock = std::chrono::steady_clock;

/// Set by a stream whose head, or a header line, has grown too large, for the error handler on the same thread.
thread_local bool t_headTooLarge = false;
/// Set when the request was answered before its body was read.
thread_local bool t_answeredEarly = false;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

/// What a client counts as: its IPv4 address, or the /64 network of its IPv6 one, where IPv4 carried in IPv6 is
/// IPv4. Nothing if `address` is not an IP address.
std::optional<std::string> NetworkOf(std::string_view address) {
    const std::string text(address);
    char written[INET6_ADDRSTRLEN] = "";
    in_addr v4{};
    in6_addr v6{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return inet_ntop(AF_INET, &v4, written, sizeof written);
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return std::nullopt;
    if (IN6_IS_ADDR_V4MAPPED(&v6)) return inet_ntop(AF_INET, &v6.s6_addr[12], written, sizeof written);
    std::fill(std::begin(v6.s6_addr) + 8, std::end(v6.s6_addr), 0);
    return std::string(inet_ntop(AF_INET6, &v6, written, sizeof written)) + "/64";
}

/// The network that a client's new players are rationed by. Behind a proxy, the client is the address that the proxy
/// added to X-Forwarded-For, the last of the list that all its lines make: what comes before is the client's own
/// word. A header that does not end in an IP address is left aside, so that the client counts as the proxy.
std::string ClientNetwork(const httplib::Request& request, bool behindProxy) {
    if (behindProxy) {
        const auto [first, end] = request.headers.equal_range("X-Forwarded-For");
        if (first != end) {
            const std::string_view list = std::prev(end)->second;
            const std::size_t comma = list.find_last_of(',');
            if (auto network = NetworkOf(Trimmed(comma == std::string_view::npos ? list : list.substr(comma + 1)))) {
                return *network;
            }
        }
    }
    return NetworkOf(request.remote_addr).value_or(request.remote_addr);
}

Request WithoutBody(const httplib::Request& request, bool behindProxy) {
    return {request.method,
            request.path,
            {request.params.begin(), request.params.end()},
            {},
            ClientNetwork(request, behindProxy)};
}

/// Answers before the body is read.
void AnswerEarly(httplib::Response& response, int status, Failure failure) {
    t_answeredEarly = true;
    response.status = status;
    response.set_content(Service::FailureEnvelope(failure), JSON_TYPE);
}

/// Takes one declared body length, with no leading zeros, into `length`. False when it is not plain digits, or
/// differs from one declared before it.
bool AgreedLength(std::optional<std::string_view>& length, std::string_view value) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const std::size_t digit = value.find_first_not_of('0');
    const std::string_view number = digit == std::string_view::npos ? "0" : value.substr(digit);
    if (length && *length != number) return false;
    length = number;
    return true;
}

/// A declared body length that is not plain digits, or that is beyond what the service reads, is answered at once:
/// the HTTP layer would wait for such a body until the client's time ran out. So are two lengths that differ, of
/// which a proxy might read one and the HTTP layer the other.
std::optional<Failure> CheckBodyLength(const httplib::Request& request) {
    std::optional<std::string_view> length;
    const auto [first, end] = request.headers.equal_range("Content-Length");
    for (auto header = first; header != end; ++header) {
        if (!AgreedLength(length, Trimmed(header->second))) return Failure::Malformed;
    }
    if (length && (length->size() > 9 || std::stoul(std::string(*length)) > Service::MAX_BODY_BYTES)) {
        return Failure::TooLarge;
    }
    return std::nullopt;
}

/// One connection, beginning with what was read of it before a thread took it, read until its deadline and no more
/// than MAX_HEAD_BYTES before its body, so that a client who sends headers without end holds no memory.
class GuardedStream final : public httplib::Stream {
public:
    /// `received` is what was read of it already. `stopping` tells whether the server is shutting down, which ends the
    /// wait at once.
    GuardedStream(socket_t socket, Clock::time_point deadline, std::string received, std::function<bool()> stopping)
        : m_socket(socket),
          m_deadline(deadline),
          m_stopping(std::move(stopping)),
          m_buffer(std::max<std::size_t>(4096, received.size())),
          m_buffered(received.size()) {
        std::ranges::copy(received, m_buffer.begin());
    }

    bool is_readable() const override { return m_next < m_buffered || (Send() && Wait(POLLIN)); }
    bool is_writable() const override { return Wait(POLLOUT); }

    ssize_t read(char* data, size_t size) override {
        if (m_next == m_buffered) {
            // Such as an interim answer, which the client waits for before it sends the rest.
            if (!Send()) return -1;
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

    /// Held until Send, so that the server can stop counting the connection before the client has its answer.
    ssize_t write(const char* data, size_t size) override {
        m_unsent.append(data, size);
        return m_unsent.size() > MAX_UNSENT_BYTES && !Send() ? -1 : static_cast<ssize_t>(size);
    }

    /// Sends what was written, as far as the client takes it before the deadline.
    bool Send() const {
        std::string_view rest = m_unsent;
        while (!rest.empty() && Wait(POLLOUT)) {
            const ssize_t count = Retried([&] { return send(m_socket, rest.data(), rest.size(), MSG_NOSIGNAL); });
            if (count <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(count));
        }
        const bool sent = rest.empty();
        m_unsent.clear();
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    static constexpr std::size_t MAX_UNSENT_BYTES = 256 * 1024;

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
    mutable std::string m_unsent;
    std::vector<char> m_buffer;
    std::size_t m_next = 0;
    std::size_t m_buffered = 0;
    std::size_t m_headBytes = 0;
    std::size_t m_lineLength = 0;  ///< Of the line of the head being read, without its CR.
    std::size_t m_headLines = 0;   ///< Lines of the head read so far, except empty ones.
    bool m_headDone = false;
};

}  // namespace

/// The HTTP layer: it reads each connection through a GuardedStream, one request a connection. The server accepts the
/// connections and reads their requests itself, so that it can count them by address, refuse the excess, and give a
/// thread only to a request that has come whole.
class Server::Http final : public httplib::Server {
public:
    /// Answers the request of `connection`, if it comes before its deadline, and closes its socket. `answered` runs
    /// before the answer goes out, so that the client may ask again the moment it has it; after an early answer, once
    /// what the client still sends has been read.
    void Serve(Connection connection, const std::atomic<bool>& stopping, const std::function<void()>& answered) {
        t_headTooLarge = false;
        t_answeredEarly = false;
        const int socket = connection.socket;
        GuardedStream stream(socket, connection.deadline, std::move(connection.received),
                             [&stopping] { return stopping.load(); });
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        if (t_answeredEarly) {
            // What it still sends after an early answer holds the thread, so it counts until then.
            stream.Send();
            Drain(socket, connection.deadline, stopping);
            answered();
        } else {
            answered();
            stream.Send();
        }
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

/// What the client of a connection counts as, by the same rule; empty for an address of another family.
std::string NetworkOf(const sockaddr_storage& address) {
    char written[INET6_ADDRSTRLEN] = "";
    const char* text = nullptr;
    if (address.ss_family == AF_INET) {
        text = inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, written, sizeof written);
    } else if (address.ss_family == AF_INET6) {
        text = inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, written, sizeof written);
    }
    return text ? NetworkOf(text).value_or("") : "";
}

/// Answers a client without waiting for it, and closes the connection.
void Answer(int socket, int status, std::string_view reason, const std::string& body, std::string_view headers = {}) {
    const std::string reply =
        fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\n{}Content-Type: {}\r\nContent-Length: {}\r\n\r\n{}", status,
                    reason, headers, JSON_TYPE, body.size(), body);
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

/// The head of a request as far as it has come: its header lines, and where its body begins once it is whole.
struct Head {
    std::vector<std::pair<std::string_view, std::string_view>> fields;  ///< Name and value, trimmed.
    std::optional<std::size_t> end;
    bool tooLarge = false;  ///< The HTTP layer refuses it.
};

Head ReadHead(std::string_view received) {
    Head head;
    std::size_t lines = 0;
    for (std::size_t start = 0; !head.end;) {
        const std::size_t newline = received.find('\n', start);
        const std::size_t length = (newline == std::string_view::npos ? received.size() : newline) - start;
        const std::size_t ends = newline == std::string_view::npos ? received.size() : newline + 1;
        if (length + 2 > Server::MAX_LINE_BYTES || ends > Server::MAX_HEAD_BYTES) head.tooLarge = true;
        if (head.tooLarge || newline == std::string_view::npos) return head;
        const std::string_view line = Trimmed(received.substr(start, length));
        start = newline + 1;
        // The head ends at the first empty line after one that is not.
        if (line.empty()) {
            if (lines > 0) head.end = start;
            continue;
        }
        if (lines++ == 0) continue;
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            head.fields.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
    return head;
}

/// Whether a chunked body is whole. One that is not well formed is, for the HTTP layer to refuse.
bool ChunksEnd(std::string_view body) {
    for (std::size_t at = 0;;) {
        const std::size_t newline = body.find('\n', at);
        if (newline == std::string_view::npos) return false;
        const std::string_view line = body.substr(at, newline - at);
        const std::size_t digits = std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size());
        if (digits == 0 || digits > 6) return true;
        const std::size_t size = std::stoul(std::string(line.substr(0, digits)), nullptr, 16);
        at = newline + 1;
        if (size == 0) {
            // Then trailers, up to an empty line.
            for (;;) {
                const std::size_t end = body.find('\n', at);
                if (end == std::string_view::npos) return false;
                const bool empty = Trimmed(body.substr(at, end - at)).empty();
                at = end + 1;
                if (empty) return true;
            }
        }
        if (body.size() < at + size) return false;
        const std::size_t end = body.find('\n', at + size);
        if (end == std::string_view::npos) return false;
        at = end + 1;
    }
}

/// Whether what a connection has sent is for the HTTP layer to read: a whole request, one that it refuses, or one
/// whose client waits to be told to send its body.
bool ReadyToServe(std::string_view received) {
    const Head head = ReadHead(received);
    if (head.tooLarge || received.size() >= MAX_GATHERED_BYTES) return true;
    if (!head.end) return false;
    const std::string_view body = received.substr(*head.end);
    std::optional<std::string_view> length;
    for (const auto& [name, value] : head.fields) {
        if (EqualsIgnoringCase(name, "Expect")) return true;
        if (EqualsIgnoringCase(name, "Transfer-Encoding")) return ChunksEnd(body);
        if (EqualsIgnoringCase(name, "Content-Length")) {
            // What the HTTP layer would wait for in vain is answered at once.
            if (!AgreedLength(length, value) || length->size() > 9) return true;
        }
    }
    return !length || std::stoul(std::string(*length)) > Service::MAX_BODY_BYTES ||
           body.size() >= std::stoul(std::string(*length));
}

/// The request without its Range lines: every answer is an envelope, which is sent whole.
std::string WithoutRanges(std::string received) {
    const Head head = ReadHead(received);
    if (!head.end) return received;
    std::string kept;
    std::string_view rest = std::string_view(received).substr(0, *head.end);
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline + 1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !EqualsIgnoringCase(Trimmed(line.substr(0, colon)), "Range"))
            kept += line;
        rest.remove_prefix(line.size());
    }
    return kept + received.substr(*head.end);
}

}  // namespace

Server::Server(const std::string& databaseFile, const std::string& host, int port, ServerLimits limits)
    : m_service(databaseFile, Service::Hosting::Server), m_http(std::make_unique<Http>()), m_limits(limits) {
    m_http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Handle(WithoutBody(request, m_limits.behindProxy)), JSON_TYPE);
    });
    m_http->Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        Request request = WithoutBody(in, m_limits.behindProxy);
        // A chunked or compressed body does not announce its size: it is read until it is seen to be too large.
        const auto keep = [&](const char* data, std::size_t size) {
            request.body.append(data, std::min(size, Service::MAX_BODY_BYTES + 1 - request.body.size()));
            return request.body.size() <= Service::MAX_BODY_BYTES;
        };
        if (!in.is_multipart_form_data()) read(keep);
        if (request.body.size() > Service::MAX_BODY_BYTES) {
            AnswerEarly(out, STATUS_TOO_LARGE, Failure::TooLarge);
            return;
        }
        out.set_content(Handle(request), JSON_TYPE);
    });
    m_http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // Any other method would have its body buffered whole before it was refused.
        if (request.method != "GET" && request.method != "POST") {
            AnswerEarly(response, STATUS_NOT_FOUND, Failure::NoSuchRequest);
        } else if (const std::optional<Failure> failure = CheckBodyLength(request)) {
            AnswerEarly(response, *failure == Failure::TooLarge ? STATUS_TOO_LARGE : STATUS_BAD_REQUEST, *failure);
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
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
        m_listener = socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, each->ai_protocol);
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
    constexpr int EVENTS = 64;
    const int events = epoll_create1(EPOLL_CLOEXEC);
    const auto watch = [events](int socket) {
        epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
        epoll_ctl(events, EPOLL_CTL_ADD, socket, &event);
    };
    watch(m_listener);
    // Those that have not sent a whole request yet, oldest first, which is also the order of their deadlines.
    std::list<Connection> reading;
    std::unordered_map<int, std::list<Connection>::iterator> bySocket;
    const auto forget = [&](std::list<Connection>::iterator connection) {
        epoll_ctl(events, EPOLL_CTL_DEL, connection->socket, nullptr);
        bySocket.erase(connection->socket);
        reading.erase(connection);
    };
    // Closed with no answer: it counts no more.
    const auto discard = [&](std::list<Connection>::iterator connection) {
        close(connection->socket);
        Release(connection->network);
        forget(connection);
    };
    const auto drop = [&](std::list<Connection>::iterator connection, int status, std::string_view reason,
                          Failure failure, std::string_view headers = {}) {
        Answer(connection->socket, status, reason, Service::FailureEnvelope(failure), headers);
        Release(connection->network);
        forget(connection);
    };
    const std::string retry =
        fmt::format("Retry-After: {}\r\n", std::chrono::ceil<std::chrono::seconds>(m_limits.requestTime).count());
    // Reads what has come, and hands the connection on once it has a whole request.
    const auto gather = [&](std::list<Connection>::iterator connection) {
        std::array<char, 4096> buffer{};
        for (;;) {
            const std::size_t room = MAX_GATHERED_BYTES - std::min(MAX_GATHERED_BYTES, connection->received.size());
            const ssize_t count =
                room > 0 ? recv(connection->socket, buffer.data(), std::min(room, buffer.size()), MSG_DONTWAIT) : -1;
            if (count > 0) {
                connection->received.append(buffer.data(), static_cast<std::size_t>(count));
                continue;
            }
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && room > 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
            if (count == 0 && connection->received.empty()) break;
            // Closed after part of a request, the HTTP layer answers it as it would answer a client cut off.
            if (count == 0 || ReadyToServe(connection->received)) {
                Connection whole = std::move(*connection);
                forget(connection);
                whole.received = WithoutRanges(std::move(whole.received));
                Hand(std::move(whole));
            }
            return;
        }
        // Closed by its client, or broken.
        discard(connection);
    };
    const auto take = [&] {
        for (int accepted = 0; accepted < EVENTS; ++accepted) {
            sockaddr_storage address{};
            socklen_t size = sizeof address;
            const int client = accept4(m_listener, reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC);
            if (client < 0) {
                // Out of descriptors, say: give those open a moment to end.
                if (errno != EINTR && errno != EAGAIN && errno != ECONNABORTED) poll(nullptr, 0, SLICE_MS / 4);
                return;
            }
            // The client's time runs from here, however long it waits for a thread.
            Connection connection{client, Clock::now() + m_limits.requestTime, NetworkOf(address), {}};
            Admission admission = Admit(connection.network);
            if (admission == Admission::ServerFull && !reading.empty()) {
                // The newcomer takes the place of the one that has waited longest without a request.
                drop(reading.begin(), STATUS_UNAVAILABLE, "Service Unavailable", Failure::ServerBusy, retry);
                admission = Admit(connection.network);
            }
            if (admission == Admission::AddressFull) {
                Answer(client, STATUS_TOO_MANY_REQUESTS, "Too Many Requests",
                       Service::FailureEnvelope(Failure::TooManyConnections));
            } else if (admission == Admission::ServerFull) {
                Answer(client, STATUS_UNAVAILABLE, "Service Unavailable", Service::FailureEnvelope(Failure::ServerBusy),
                       retry);
            } else {
                const auto added = reading.insert(reading.end(), std::move(connection));
                bySocket.emplace(client, added);
                watch(client);
                gather(added);
            }
        }
    };

    std::array<epoll_event, EVENTS> ready{};
    while (!m_stopping) {
        auto wait = std::chrono::milliseconds(SLICE_MS);
        if (!reading.empty()) {
            wait = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(reading.front().deadline - Clock::now()),
                              std::chrono::milliseconds(0), wait);
        }
        const int count = epoll_wait(events, ready.data(), EVENTS, static_cast<int>(wait.count()));
        for (int i = 0; i < count; ++i) {
            if (ready[i].data.fd == m_listener) {
                take();
            } else if (const auto found = bySocket.find(ready[i].data.fd); found != bySocket.end()) {
                gather(found->second);
            }
        }
        // Cut off, with the answer to what cannot be read if it sent anything.
        for (const auto now = Clock::now(); !reading.empty() && reading.front().deadline <= now;) {
            if (reading.front().received.empty()) {
                discard(reading.begin());
            } else {
                drop(reading.begin(), STATUS_BAD_REQUEST, "Bad Request", Failure::Malformed);
            }
        }
    }
    for (const Connection& connection : reading) close(connection.socket);
    close(events);
}

Server::Admission Server::Admit(const std::string& network) {
    const std::scoped_lock lock(m_queueMutex);
    int& open = m_open[network];
    const int bound = m_limits.behindProxy ? 0 : m_limits.connectionsPerAddress;
    if (bound > 0 && open >= bound) return Admission::AddressFull;
    if (m_openCount >= m_limits.connections) {
        if (open == 0) m_open.erase(network);
        return Admission::ServerFull;
    }
    ++open;
    ++m_openCount;
    return Admission::Admitted;
}

void Server::Hand(Connection connection) {
    {
        const std::scoped_lock lock(m_queueMutex);
        m_waiting.push_back(std::move(connection));
    }
    m_queued.notify_one();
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
        const std::string network = connection.network;
        m_http->Serve(std::move(connection), m_stopping, [&] { Release(network); });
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
