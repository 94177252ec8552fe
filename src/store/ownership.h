#pragma once

#include "core/main_model.h"

namespace grove {

// In the shops a `vip_skin` entry counts as owned, although it never enters the saved lists.

inline bool CountsAsOwned(const StoreSkinConfig& entry, PlayerType hero) {
    return entry.vip_skin || MainModel::HasSkin(entry.skin, hero);
}

/// So is a combo whose three skins the player has, bought, won or VIP, however they came.
inline bool CountsAsOwned(const StoreComboSkinConfig& combo) {
    return MainModel::HasComboSkin(combo);
}

}  // namespace grove
