#pragma once

#include "core/main_model.h"

#include <algorithm>

namespace grove {

// In the shops a `vip_skin` entry counts as owned, although it never enters the saved lists.

inline bool CountsAsOwned(const StoreSkinConfig& entry, PlayerType hero) {
    return entry.vip_skin || MainModel::OwnsSkin(entry.skin, hero);
}

inline bool CountsAsOwned(const StoreComboSkinConfig& combo) {
    return combo.vip_skin || std::ranges::count(MainModel::unlockComboSkins, combo.skin) > 0;
}

}  // namespace grove
