#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/leaderboard/records.h"

namespace grove {

namespace platform {
struct HttpResponse;
}

/// Keeps the player on the leaderboard service: logs in, uploads the totals and fetches the top lists.
class LeaderBoardManager final : public Component {
public:
    static inline Ref<LeaderBoardManager> api;
    static inline Event<> loginEvent;
    /// A fetch has ended. The list is null if it failed, and lives only for the call.
    static inline Event<LeaderBoard, const RankResponse*> rankEvent;

    /// Whether the leaderboard can be shown: logged in, and the service has had this player's totals once.
    bool ready() const { return m_login && m_firsTime; }

    /// Loads the saved user and logs in. The first instance does this when it starts.
    void Init();
    /// Uploads the totals as they are now. Does nothing before the login.
    void UpdateData();
    /// Ends in `rankEvent`, unless the reply cannot be read at all. Does nothing before the login.
    void LoadBoard(LeaderBoard order);
    /// Sends the user's name and avatar.
    void UpdateInfo();

private:
    using Response = platform::HttpResponse;

    void OnCreate() override;
    void OnStart() override;

    void Login();
    void OnLoginReply(const Response& response);
    Routine RetryLogin();
    void OnUploadReply(const Response& response);
    void OnBoardReply(LeaderBoard order, const Response& response);
    void Save() const;
    void LogOutcome(const Response& response, std::string_view resultLine, std::string_view errorLine) const;

    bool m_login = false;
    bool m_firsTime = false;  ///< An upload has succeeded on this device.
    std::optional<LoginInfo> m_user;
    float m_retrySeconds = 1;  ///< Scaled seconds before the next login, after a failed one.
};

}  // namespace grove
