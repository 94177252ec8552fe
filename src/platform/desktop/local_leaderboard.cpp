/*
 * Answers HTTP requests from a leaderboard service inside the process. Send queues a request with
 * the frame its reply is due, and Poll, which counts one frame a call, translates the due ones,
 * runs the handler and calls back. The service is opened by the first reply rather than by the
 * constructor.
 */
#include "platform/desktop/local_leaderboard.h"

#include <sstream>

#include "engine/base/log.h"
#include "leaderboard/service.h"

namespace grove::platform {
namespace {

using leaderboard::Service;

leaderboard::Request Translate(const HttpRequest& http) {
    leaderboard::Request request{.method = http.method == HttpRequest::Method::Post ? "POST" : "GET",
                                 .body = http.body};
    std::istringstream url(http.url);
    std::getline(url, request.path, '?');
    for (std::string key; std::getline(url, key, '=');) {
        std::string value;
        std::getline(url, value, '&');
        // Decoded after the split, so an escaped & stays inside its value: /a?k=x%26y&n=2 gives k
        // as x&y and n as 2.
        request.query[key] = UnescapeQueryValue(value);
    }
    return request;
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::filesystem::path file, bool simulated)
    : m_file(std::move(file)), m_simulated(simulated) {}

// Defined here, where Service is complete, as unique_ptr needs that to delete it.
LocalLeaderboard::~LocalLeaderboard() = default;

void LocalLeaderboard::Send(HttpRequest request, Done done) {
    m_pending.push_back({m_frame + REPLY_FRAMES, std::move(request), std::move(done)});
}

void LocalLeaderboard::Poll() {
    ++m_frame;
    // Each request waits the same number of frames, so the front is due first: one sent at frame
    // 10 is answered in the Poll that reaches 13.
    while (!m_pending.empty() && m_pending.front().dueFrame <= m_frame) {
        const Pending pending = std::move(m_pending.front());
        // Removed before the callback, which may call Send and grow the queue.
        m_pending.pop_front();
        pending.done({.body = OpenService().Handle(Translate(pending.request))});
    }
}

Service& LocalLeaderboard::OpenService() {
    if (m_service) return *m_service;
    const auto hosting = m_simulated ? Service::Hosting::Simulated : Service::Hosting::InGame;
    try {
        m_service = std::make_unique<Service>(m_file.empty() ? ":memory:" : m_file, hosting);
    } catch (const std::runtime_error& error) {
        Log::Warning("The leaderboard in {} cannot be used ({}); this run keeps one of its own", m_file.string(),
                     error.what());
        m_service = std::make_unique<Service>(":memory:", hosting);
    }
    return *m_service;
}

}  // namespace grove::platform
