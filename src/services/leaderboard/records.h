#pragma once

#include <string>
#include <vector>

#include "core/enums.h"

// The members of these records are named like their JSON keys.
namespace grove {

struct LoginInfo {
    std::string user_id;  ///< The player's only credential: keep it out of the log.
    std::string name;
    int avatar = 0;
};

struct UserDataInfo {
    int level = 0;
    int point = 0;
    int skin = 0;
    int coin = 0;
};

struct RankInfo {
    std::string name;
    std::string avatar;
    int rank = 0;  ///< From 1.
    UserDataInfo criteria;
};

struct RankResponse {
    /// Puts the player's totals as they are now into the list and ranks it again; it keeps its length. If the player
    /// does not make the list, current_user keeps the rank that the service sent.
    void FakeReatime(LeaderBoard order);

    std::vector<RankInfo> top_users;  ///< Best first.
    RankInfo current_user;
};

}  // namespace grove
