#pragma once

#include <deque>
#include <filesystem>
#include <memory>

#include "platform/http.h"

namespace grove::leaderboard {
class Service;
}

namespace grove::platform {

/// Stands in for the network when no leaderboard address is configured: requests go to the service's handler in
/// this process. Every reply takes the same number of frames, so a run is repeatable.
class LocalLeaderboard final : public Http {
public:
    static constexpr int REPLY_FRAMES = 3;

    /// `file` is opened with the first request. If it is empty or unusable, the board lasts for this run only.
    /// A `simulated` board issues the same user ids in every run.
    explicit LocalLeaderboard(std::filesystem::path file, bool simulated = false);
    ~LocalLeaderboard() override;

    /// The address of `request` has no scheme or host: it begins with the path.
    void Send(HttpRequest request, Done done) override;
    void Poll() override;

private:
    struct Pending {
        long dueFrame;
        HttpRequest request;
        Done done;
    };

    leaderboard::Service& OpenService();

    std::filesystem::path m_file;
    bool m_simulated;
    std::unique_ptr<leaderboard::Service> m_service;
    std::deque<Pending> m_pending;
    long m_frame = 0;
};

}  // namespace grove::platform
