#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grove::platform {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers;  ///< Each "Name: value".
    std::string body;
};

struct HttpResponse {
    /// Why the transfer failed: no connection, a time-out, an error status, an oversized reply. Empty if it did not.
    std::string error;
    std::string body;

    bool Failed() const { return !error.empty(); }
};

class Http {
public:
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Returns at once. `done` runs once, from a later Poll.
    virtual void Send(HttpRequest request, Done done) = 0;
    /// Delivers the replies that have arrived. Called once a frame; never waits.
    virtual void Poll() = 0;
};

std::string EscapeQueryValue(std::string_view value);
std::string UnescapeQueryValue(std::string_view value);

}  // namespace grove::platform
