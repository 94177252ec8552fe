/*
 * Runs the player's session with the leaderboard service over HTTP. The first instance loads the
 * saved user and logs in; a good reply stores the user, uploads the totals and raises loginEvent,
 * while a failed one schedules another attempt. Uploads and board fetches wait for m_login, and
 * the id in m_user identifies the player in the requests. Replies arrive in callbacks, which log
 * the outcome and update this state.
 */
#include "services/leaderboard/leader_board_manager.h"

#include <algorithm>

#include "core/main_model.h"
#include "engine/base/log.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "services/leaderboard/protocol.h"

namespace grove {
namespace {

using namespace leaderboard_protocol;
using platform::HttpRequest;
using ReplyHandler = Callback<const platform::HttpResponse&>;

constexpr const char* KEY_USER = "leader_board_user";
constexpr const char* KEY_READY = "leader_board_ready";
// The pause after a failed login doubles from the first to the last, so that a service that is down, or a page that
// stands in for it, is not asked every second for the rest of the run.
constexpr float FIRST_RETRY_SECONDS = 1;
constexpr float LAST_RETRY_SECONDS = 64;

// The package name is the first query parameter, so a further query must start with '&' and bring
// its values already escaped.
void Send(HttpRequest::Method method, std::string_view path, std::string_view query, std::string body,
          ReplyHandler done) {
    platform::Services& services = platform::Get();
    std::string url = fmt::format("{}{}?package_name={}{}", services.settings.leaderboardUrl, path,
                                  platform::EscapeQueryValue(platform::ApplicationId()), query);
    services.leaderboardHttp->Send({method, std::move(url), {"Content-Type: application/json"}, std::move(body)},
                                   std::move(done));
}

void Post(std::string_view path, std::string body, ReplyHandler done) {
    Send(HttpRequest::Method::Post, path, "", std::move(body), std::move(done));
}

std::string_view QueryValue(LeaderBoard order) {
    switch (order) {
        case LeaderBoard::Level:
            return "level";
        case LeaderBoard::Coin:
            return "coin";
        case LeaderBoard::Skin:
            return "skin";
    }
    return "";
}

}  // namespace

GROVE_COMPONENT(LeaderBoardManager);

void LeaderBoardManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    // The first instance claims api, and OnStart compares against it, so a second one does not log
    // in by itself.
    if (!api) api = this;
}

void LeaderBoardManager::OnStart() {
    if (api.Get() == this) Init();
}

void LeaderBoardManager::Init() {
    const platform::Preferences& prefs = platform::Prefs();
    // A stored text that cannot be read leaves m_user empty, and the login then asks for a new
    // user.
    if (prefs.Has(KEY_USER)) m_user = ReadUser(prefs.GetString(KEY_USER, "{}"));
    // The presence of the key counts, not its value; Save writes it only after an upload has
    // succeeded.
    m_firsTime = prefs.Has(KEY_READY);
    if (!m_login) Login();
}

// Erases nothing: with no user in memory, the one saved earlier stays in the preferences.
void LeaderBoardManager::Save() const {
    if (m_user) platform::Prefs().SetString(KEY_USER, Write(*m_user));
    if (m_firsTime) platform::Prefs().SetInt(KEY_READY, 1);
}

void LeaderBoardManager::LogOutcome(const Response& response, std::string_view resultLine,
                                    std::string_view errorLine) const {
    if (response.Failed()) {
        Log::Debug("{}{}", errorLine, ForLog(response.error));
    } else {
        // Masking has to come before the cut in ForLog. A cut through the middle of an id would
        // leave a piece that no longer matches the whole id.
        Log::Debug("{}{}", resultLine, ForLog(MaskUserIds(response.body, m_user ? m_user->user_id : "")));
    }
}

void LeaderBoardManager::Login() {
    Log::Debug("=========Leader Board - Start login...");
    Post("/user/login", Write(LoginRequest{m_user ? m_user->user_id : ""}), {this, &LeaderBoardManager::OnLoginReply});
}

void LeaderBoardManager::OnLoginReply(const Response& response) {
    LogOutcome(response, "=========Leader Board - Login result::", "=========Leader Board - Login error::");
    // A page that is not a reply, such as a network's sign-in page, is as good as no answer.
    const auto reply = response.Failed() ? std::nullopt : ReadLoginReply(response.body);
    m_login = reply && reply->Succeeded();
    if (!m_login) {
        if (reply && reply->ForgotUser() && m_user) {
            // Its database was reset, or this is another service: start again as a new player.
            Log::Debug("=========Leader Board - The service does not know this user; logging in as a new one");
            // Also ends the recursion: with m_user empty, a second refusal goes to the delayed
            // retry instead of logging in again at once. The saved copy stays until a login
            // succeeds and Save overwrites it.
            m_user.reset();
            Login();
            return;
        }
        StartRoutine(RetryLogin());
        return;
    }
    m_retrySeconds = FIRST_RETRY_SECONDS;
    // Has to be compared before the next statement replaces m_user. Succeeded() has already made
    // sure that data is present.
    const bool newId = !m_user || m_user->user_id != reply->data->user_id;
    m_user = reply->data;
    Save();
    // Otherwise a run that ends before the next save would come back as yet another player.
    if (newId) platform::Prefs().Flush();
    // Needs m_login and m_user, both set above. The event below does not wait for the upload's
    // reply, so for a player without an earlier upload ready() can still be false in its
    // listeners.
    UpdateData();
    loginEvent.Raise();
}

Routine LeaderBoardManager::RetryLogin() {
    // Taken before the doubling, so the pauses run 1, 2, 4 and so on up to 64, and then stay at 64
    // until a login succeeds.
    const float pause = m_retrySeconds;
    m_retrySeconds = std::min(m_retrySeconds * 2, LAST_RETRY_SECONDS);
    co_await Seconds(pause);
    Login();
}

void LeaderBoardManager::UpdateData() {
    if (!m_login || !m_user) return;
    Log::Debug("=========Leader Board - Start update data...");
    // The point member is not set here and is uploaded as 0.
    const UserDataInfo totals{
        .level = MainModel::mapLevel, .skin = MainModel::totalSkin(), .coin = MainModel::totalCoin};
    Post("/leaderboard/update", Write(UpdateDataRequest{m_user->user_id, totals}),
         {this, &LeaderBoardManager::OnUploadReply});
}

void LeaderBoardManager::OnUploadReply(const Response& response) {
    const auto reply = response.Failed() ? std::nullopt : ReadUploadReply(response.body);
    // An HTTP answer alone is not enough: the envelope must report success before the player
    // counts as uploaded.
    if (reply && reply->Succeeded()) {
        m_firsTime = true;
        Save();
    }
    LogOutcome(response, "=========Leader Board - Update data result::", "=========Leader Board - Update data error::");
}

void LeaderBoardManager::LoadBoard(LeaderBoard order) {
    // Raises no event, unlike the missing user below, so a caller must not wait for rankEvent
    // before the login.
    if (!m_login) return;
    if (!m_user) {
        rankEvent.Raise(order, nullptr);
        return;
    }
    Log::Debug("=========Leader Board - Start get board...");
    const std::string query =
        fmt::format("&user_id={}&order_by={}", platform::EscapeQueryValue(m_user->user_id), QueryValue(order));
    // The order travels with the callback, so overlapping fetches each report the board they were
    // asked for.
    Send(HttpRequest::Method::Get, "/leaderboard/list", query, "",
         {this, [this, order](const Response& response) { OnBoardReply(order, response); }});
}

void LeaderBoardManager::OnBoardReply(LeaderBoard order, const Response& response) {
    LogOutcome(response, "=========Leader Board - Get board result::", "=========Leader Board - Get board error::");
    if (response.Failed()) {
        rankEvent.Raise(order, nullptr);
        return;
    }
    auto reply = ReadRankReply(response.body);
    if (!reply) return;
    // Points into the local reply, which is why listeners may use the list only during the call. A
    // readable refusal is reported as null.
    RankResponse* list = reply->Succeeded() ? &*reply->data : nullptr;
    if (list) list->FakeReatime(order);
    rankEvent.Raise(order, list);
}

// Tests only m_user, not m_login, so a user loaded from the preferences is enough to send. The
// reply is logged and changes no state.
void LeaderBoardManager::UpdateInfo() {
    if (!m_user) return;
    Log::Debug("=========Leader Board - Start update info...");
    const auto answered = [this](const Response& response) {
        LogOutcome(response,
                   "=========Leader Board - Update info result::", "=========Leader Board - Update info error::");
    };
    Post("/user/update", Write(UpdateInfoRequest{*m_user}), {this, answered});
}

}  // namespace grove
