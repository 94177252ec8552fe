#include "leaderboard/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

namespace grove::leaderboard {
namespace {

constexpr const char* JSON_TYPE = "application/json";
constexpr int STATUS_NOT_FOUND = 404;
constexpr int STATUS_TOO_LARGE = 413;
constexpr int STATUS_URI_TOO_LONG = 414;
constexpr int STATUS_HEADERS_TOO_LARGE = 431;

Request WithoutBody(const httplib::Request& request) {
    return {request.method, request.path, {request.params.begin(), request.params.end()}, {}};
}

}  // namespace

Server::Server(const std::string& databaseFile, const std::string& host, int port)
    : m_service(databaseFile, Service::Hosting::Server), m_http(std::make_unique<httplib::Server>()), m_port(port) {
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
