/*
 * Runs HTTP transfers on one worker thread and delivers the replies on the thread that calls Poll.
 * Send files the callback under a new ticket and passes the request to the worker, which moves it
 * through its submitted, running and finished lists. Poll takes the finished ones and finds each
 * callback by its ticket, so replies wait until Poll is called. The mutex covers what both threads
 * touch; the running list belongs to the worker thread alone.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace grove::platform {
namespace {

constexpr long MAX_CONNECTIONS = 4;
constexpr int IDLE_WAIT_MS = 60'000;

// The easy handle is declared last and so destroyed first, before the headers and request body
// that it points to.
struct Transfer {
    std::uint64_t ticket = 0;
    HttpRequest request;
    HttpResponse response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Returning less than was offered makes libcurl abort with a write error, which ErrorOf
    // reports as too large. A body of exactly MAX_REPLY_BYTES still passes.
    if (body.size() + size > CurlHttp::MAX_REPLY_BYTES) return 0;
    body.append(data, size);
    return size;
}

void Prepare(Transfer& transfer, std::chrono::milliseconds timeout) {
    transfer.easy.reset(curl_easy_init());
    CURL* easy = transfer.easy.get();
    const HttpRequest& request = transfer.request;
    for (const std::string& header : request.headers) {
        // Appending returns the head of the same list, so the pointer is released first; otherwise
        // reset would free the list it is about to hold.
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), header.c_str()));
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which is unsafe with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
    if (request.method == HttpRequest::Method::Post) {
        // libcurl keeps this pointer without copying the text, so the request must stay unchanged
        // until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
        // An explicit size lets a body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
}

/// Never quotes the address, whose query may hold a credential.
std::string ErrorOf(CURL* easy, CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return "Reply too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // 204 / 100 is 2 and gives no error, while a 302 is reported as one.
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
}

}  // namespace

/// Transfers move from list to list by splicing, so the addresses that libcurl holds stay valid.
class CurlHttp::Worker {
public:
    // The thread may start running before the constructor returns. Its member is initialised last,
    // so the others already exist by then.
    explicit Worker(std::chrono::milliseconds timeout)
        : m_timeout(timeout), m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

    void Submit(std::uint64_t ticket, HttpRequest request) {
        const std::scoped_lock lock(m_mutex);
        m_submitted.push_back({ticket, std::move(request)});
        // Null until the thread has set it up. A request submitted before that is found by the
        // first StartSubmitted.
        if (m_multi) curl_multi_wakeup(m_multi.get());
    }

    std::list<Transfer> TakeFinished() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_finished, {});
    }

private:
    void Run(const std::stop_token& stop) {
        CURLM* multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, MAX_CONNECTIONS);
        {
            const std::scoped_lock lock(m_mutex);
            m_multi.reset(multi);
        }
        // Without this wake-up, destroying the worker could wait for the poll to time out, up to a
        // minute.
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        while (!stop.stop_requested()) {
            StartSubmitted();
            int running = 0;
            curl_multi_perform(multi, &running);
            CollectFinished();
            // A wake-up sent while no poll is in progress makes the next one return at once, so a
            // request submitted just before this line is not left waiting.
            curl_multi_poll(multi, nullptr, 0, IDLE_WAIT_MS, nullptr);
        }
        for (const Transfer& transfer : m_running) curl_multi_remove_handle(multi, transfer.easy.get());
    }

    void StartSubmitted() {
        std::list<Transfer> submitted;
        {
            const std::scoped_lock lock(m_mutex);
            // Only the swap is locked, so Submit never waits while handles are being prepared.
            submitted.swap(m_submitted);
        }
        for (Transfer& transfer : submitted) {
            Prepare(transfer, m_timeout);
            curl_multi_add_handle(m_multi.get(), transfer.easy.get());
        }
        m_running.splice(m_running.end(), submitted);
    }

    void CollectFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &queued)) {
            CURL* easy = message->easy_handle;
            const auto transfer = std::ranges::find(m_running, easy, [](const Transfer& t) { return t.easy.get(); });
            // The result is read before the handle is removed, because removal invalidates the
            // message.
            transfer->response.error = ErrorOf(easy, message->data.result);
            curl_multi_remove_handle(m_multi.get(), easy);
            transfer->easy.reset();
            const std::scoped_lock lock(m_mutex);
            m_finished.splice(m_finished.end(), m_running, transfer);
        }
    }

    const std::chrono::milliseconds m_timeout;
    std::mutex m_mutex;  ///< Guards m_submitted, m_finished and the setting of m_multi.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{nullptr, curl_multi_cleanup};
    std::list<Transfer> m_submitted;
    std::list<Transfer> m_running;
    std::list<Transfer> m_finished;
    std::jthread m_thread;  ///< Last, so that it is joined before the rest is destroyed.
};

CurlHttp::CurlHttp(std::chrono::milliseconds timeout) : m_timeout(timeout) {}

// Defined here, where Worker is a complete type. Callbacks still waiting are dropped without being
// called.
CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(HttpRequest request, Done done) {
    if (!m_worker) m_worker = std::make_unique<Worker>(m_timeout);
    m_waiting.emplace(++m_lastTicket, std::move(done));
    m_worker->Submit(m_lastTicket, std::move(request));
}

void CurlHttp::Poll() {
    // Also guards the worker pointer, which is null until the first Send.
    if (m_waiting.empty()) return;
    for (const Transfer& transfer : m_worker->TakeFinished()) {
        // The entry leaves the map before its callback runs, so the callback may call Send again.
        m_waiting.extract(transfer.ticket).mapped()(transfer.response);
    }
}

}  // namespace grove::platform
