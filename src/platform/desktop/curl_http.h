#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/http.h"

namespace grove::platform {

/// HTTP and HTTPS through libcurl, with certificates checked and redirects not followed. Transfers run on a thread
/// that starts with the first request: even the multi interface stalls while it loads the certificate store.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t MAX_REPLY_BYTES = 256 * 1024;

    explicit CurlHttp(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    /// Abandons the transfers in flight.
    ~CurlHttp() override;

    void Send(HttpRequest request, Done done) override;
    void Poll() override;

private:
    class Worker;

    std::chrono::milliseconds m_timeout;
    std::uint64_t m_lastTicket = 0;
    std::map<std::uint64_t, Done> m_waiting;  ///< Callbacks never leave the main thread.
    std::unique_ptr<Worker> m_worker;
};

}  // namespace grove::platform
