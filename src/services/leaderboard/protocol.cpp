/*
 * Converts leaderboard requests to JSON text and replies to records, and prepares replies for the
 * log. Malformed input leads to empty results or default values rather than exceptions, because
 * parsing runs with exceptions off and each lookup has a fallback. The readers share one envelope
 * function, which takes the converter for the "data" member. The log functions work on plain
 * characters, so they also handle text that is not JSON.
 */
#include "services/leaderboard/protocol.h"

#include <nlohmann/json.hpp>

namespace grove::leaderboard_protocol {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr std::string_view MASK = "***";

/// Null unless `object` is an object with that key.
const Json& Member(const Json& object, const char* key) {
    // Static because the function returns a reference, which must outlive the call. On a value
    // that is not an object, find() gives end(), so nested lookups through a missing member also
    // end here.
    static const Json NOTHING;
    const auto found = object.find(key);
    return found != object.end() ? *found : NOTHING;
}

// A missing or mistyped number reads as 0, and such a text as empty.
int Integer(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    // Strict about the type: 3 is read as 3, but 3.0 and "3" both give 0.
    return value.is_number_integer() ? value.get<int>() : 0;
}

std::string Text(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    return value.is_string() ? value.get<std::string>() : "";
}

std::optional<LoginInfo> UserFrom(const Json& json) {
    LoginInfo user{Text(json, "user_id"), Text(json, "name"), Integer(json, "avatar")};
    // The id is the one required field; a name or avatar may be missing. A login reply without an
    // id therefore has no data and does not count as a success.
    if (user.user_id.empty()) return std::nullopt;
    return user;
}

RankInfo RowFrom(const Json& json) {
    const Json& totals = Member(json, "criteria");
    // Filled by position, so the order must follow the members of RankInfo and UserDataInfo.
    return {Text(json, "name"),
            Text(json, "avatar"),
            Integer(json, "rank"),
            {Integer(totals, "level"), Integer(totals, "point"), Integer(totals, "skin"), Integer(totals, "coin")}};
}

std::optional<RankResponse> ListFrom(const Json& json) {
    const Json& player = Member(json, "current_user");
    // The player's own totals are required, whereas a missing "top_users" just gives an empty
    // list.
    if (!Member(player, "criteria").is_object()) return std::nullopt;
    RankResponse list{.current_user = RowFrom(player)};
    if (const Json& rows = Member(json, "top_users"); rows.is_array()) {
        for (const Json& row : rows) list.top_users.push_back(RowFrom(row));
    }
    return list;
}

template <class Record>
std::optional<ResponseInfo<Record>> ReadReply(std::string_view text, std::optional<Record> (*recordFrom)(const Json&)) {
    // With false as the last argument, a syntax error yields a discarded value, which is not an
    // object. The envelope survives missing data: {"status":0,"code":4} gives code 4 and no
    // record, which is what ForgotUser() needs.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return ResponseInfo<Record>{Integer(json, "status"), Integer(json, "code"), recordFrom(Member(json, "data"))};
}

}  // namespace

std::string Write(const LoginRequest& request) {
    return OrderedJson{{"user_id", request.user_id}}.dump();
}

std::string Write(const UpdateDataRequest& request) {
    // Binds by position: reordering the members of UserDataInfo would send totals under the wrong
    // keys.
    const auto& [level, point, skin, coin] = request.total_criteria;
    const OrderedJson totals{{"level", level}, {"point", point}, {"skin", skin}, {"coin", coin}};
    return OrderedJson{{"user_id", request.user_id}, {"total_criteria", totals}}.dump();
}

std::string Write(const LoginInfo& user) {
    return OrderedJson{{"user_id", user.user_id}, {"name", user.name}, {"avatar", user.avatar}}.dump();
}

std::optional<LoginInfo> ReadUser(std::string_view text) {
    return UserFrom(Json::parse(text, nullptr, false));
}

std::optional<ResponseInfo<LoginInfo>> ReadLoginReply(std::string_view text) {
    return ReadReply(text, UserFrom);
}

std::optional<ResponseInfo<std::monostate>> ReadUploadReply(std::string_view text) {
    // Ignores "data" and always supplies a record, so success depends on status and code alone.
    return ReadReply<std::monostate>(text, [](const Json&) { return std::optional(std::monostate()); });
}

std::optional<ResponseInfo<RankResponse>> ReadRankReply(std::string_view text) {
    return ReadReply(text, ListFrom);
}

std::string MaskUserIds(std::string reply, std::string_view userId) {
    constexpr std::string_view KEY = "\"user_id\"";
    constexpr std::size_t NONE = std::string::npos;
    for (std::size_t at = reply.find(KEY); at != NONE; at = reply.find(KEY, at)) {
        // Skips the colon and blanks to reach the value. A value that is not a string, such as
        // null, is left alone and the search goes on from there; at the end of the text, the next
        // find() gives NONE and the loop ends.
        at = reply.find_first_not_of(" \t\r\n:", at + KEY.size());
        if (at == NONE || reply[at] != '"') continue;
        // Runs to the closing quote, or to the end of a text that was cut short. A backslash skips
        // two characters, so an escaped quote does not end the value: "a\"b" becomes "***" as a
        // whole.
        std::size_t end = ++at;
        while (end < reply.size() && reply[end] != '"') end += reply[end] == '\\' ? 2 : 1;
        reply.replace(at, end - at, MASK);
    }
    // An empty id would match at every position, and the loop below would insert masks without
    // end.
    if (userId.empty()) return reply;
    // Continues behind the inserted mask, so an id that occurs in the mask itself cannot match
    // again.
    for (std::size_t at = reply.find(userId); at != NONE; at = reply.find(userId, at + MASK.size())) {
        reply.replace(at, userId.size(), MASK);
    }
    return reply;
}

std::string ForLog(std::string reply) {
    if (reply.size() > LOGGED_REPLY) reply.resize(LOGGED_REPLY);
    for (char& c : reply) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there, and
        // the letters of UTF-8 text beyond ASCII would turn into blanks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    }
    return reply;
}

}  // namespace grove::leaderboard_protocol
