#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "services/leaderboard/records.h"

/// The JSON texts exchanged with the leaderboard service.
namespace grove::leaderboard_protocol {

struct LoginRequest {
    std::string user_id;  ///< Empty asks for a new user.
};

struct UpdateDataRequest {
    std::string user_id;
    UserDataInfo total_criteria;
};

using UpdateInfoRequest = LoginInfo;

/// The "code" of a refusal for an id that the service does not know.
constexpr int UNKNOWN_USER = 4;

/// The envelope of every reply.
template <class Record>
struct ResponseInfo {
    /// A reply without the record that it promises is a failure, whatever its status.
    bool Succeeded() const { return status == 1 && code == 0 && data; }
    /// The service has no user with the id that the request sent.
    bool ForgotUser() const { return !Succeeded() && code == UNKNOWN_USER; }

    int status = 0;
    int code = 0;
    std::optional<Record> data;
};

std::string Write(const LoginRequest& request);
std::string Write(const UpdateDataRequest& request);
std::string Write(const LoginInfo& user);

// Each gives nothing for a text that cannot be read.
std::optional<LoginInfo> ReadUser(std::string_view text);
std::optional<ResponseInfo<LoginInfo>> ReadLoginReply(std::string_view text);
std::optional<ResponseInfo<std::monostate>> ReadUploadReply(std::string_view text);
std::optional<ResponseInfo<RankResponse>> ReadRankReply(std::string_view text);

/// A reply as the log may show it: without `userId` and without the value of any "user_id", even if it is not JSON.
std::string MaskUserIds(std::string reply, std::string_view userId);

/// How much of a reply the log keeps.
constexpr std::size_t LOGGED_REPLY = 1000;
/// A reply cut to one line of at most LOGGED_REPLY bytes, so that a server cannot forge or flood log lines.
std::string ForLog(std::string reply);

}  // namespace grove::leaderboard_protocol
