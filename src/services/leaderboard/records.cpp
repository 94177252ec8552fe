/*
 * Merges the player's live totals into a fetched top list, sorts it by the requested total and
 * numbers the rows again.
 */
#include "services/leaderboard/records.h"

#include <algorithm>

#include "core/main_model.h"

namespace grove {

void RankResponse::FakeReatime(LeaderBoard order) {
    current_user.criteria.coin = MainModel::totalCoin;
    current_user.criteria.level = MainModel::mapLevel;
    current_user.criteria.skin = MainModel::totalSkin();

    // Sorting pointers keeps track of the player's row, even beside another of the same name.
    std::vector<RankInfo*> rows;
    rows.reserve(top_users.size());
    for (RankInfo& row : top_users) rows.push_back(&row);
    // The first row with the player's name is taken as the player's own.
    const auto own = std::ranges::find(rows, current_user.name, &RankInfo::name);
    if (own != rows.end()) {
        *own = &current_user;
    } else {
        rows.push_back(&current_user);
    }

    // Other orders keep the service's sequence, so a player appended above is cut off again below.
    if (order == LeaderBoard::Level || order == LeaderBoard::Coin) {
        const auto total = order == LeaderBoard::Level ? &UserDataInfo::level : &UserDataInfo::coin;
        std::ranges::stable_sort(rows, std::greater(), [total](const RankInfo* row) { return row->criteria.*total; });
    }
    // With totals 50, 40, 30 and an appended player at 45, the rows become 50, 45, 40 and the 30
    // drops out.
    rows.resize(top_users.size());

    std::vector<RankInfo> ranked;
    for (RankInfo* row : rows) {
        // Written through the pointer, so current_user gets its new rank too if it made the list.
        row->rank = static_cast<int>(ranked.size()) + 1;
        ranked.push_back(*row);
    }
    // Replaced only after the loop, because the pointers refer to the old elements.
    top_users = std::move(ranked);
}

}  // namespace grove
