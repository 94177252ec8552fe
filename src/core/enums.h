#pragma once

#include "engine/base/enum.h"

#include <array>

namespace grove {

/// A lower value is a heavier hero.
enum class PlayerType { Cow, Pig, Chick };
GROVE_ENUM(PlayerType, Cow, Pig, Chick)

inline constexpr std::array<PlayerType, 3> HEROES = {PlayerType::Cow, PlayerType::Pig, PlayerType::Chick};

constexpr bool IsHero(PlayerType type) {
    return type >= PlayerType::Cow && type <= PlayerType::Chick;
}

/// Picks the hero's own of three variables.
template <class T>
constexpr T& ForHero(PlayerType hero, T& cow, T& pig, T& chick) {
    return hero == PlayerType::Pig ? pig : hero == PlayerType::Chick ? chick : cow;
}

/// The heroes that an object reacts to. In content: "Cow|Pig".
enum class AllowType { None = 0, Cow = 1, Pig = 2, Chick = 4 };
GROVE_ENUM(AllowType, None, Cow, Pig, Chick)

constexpr AllowType operator|(AllowType a, AllowType b) {
    return static_cast<AllowType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Allows(AllowType allowed, PlayerType hero) {
    return (static_cast<int>(allowed) >> static_cast<int>(hero) & 1) != 0;
}

/// Whom a coin is meant for. The heroes have their `PlayerType` values.
enum class CoinType { Default = -1, Cow, Pig, Chick };
GROVE_ENUM(CoinType, Default, Cow, Pig, Chick)

enum class ModePlay { Normal, Adventure, FlappyChick };
GROVE_ENUM(ModePlay, Normal, Adventure, FlappyChick)

enum class QuitGameReason { Back, Fail, Win, Restart, Skip };
GROVE_ENUM(QuitGameReason, Back, Fail, Win, Restart, Skip)

enum class PopupType {
    Store = 0,
    DailyReward = 1,
    LuckySpin = 2,
    RateUs = 5,
    UnlockSkin = 6,
    UnlockCardSkin = 7,
    Treasure = 8,
    Shop = 9,
    LeaderBoard = 10,
    IdleChest = 11,
    SelectAdventure = 12,
    WinAdventure = 13,
    PrisonAdventure = 14,
    SpecialSkinAdventure = 15,
    UnlockNewSkins = 16,
    RescueComboSkins = 17,
};
GROVE_ENUM(PopupType, Store, DailyReward, LuckySpin, RateUs, UnlockSkin, UnlockCardSkin, Treasure, Shop, LeaderBoard,
           IdleChest, SelectAdventure, WinAdventure, PrisonAdventure, SpecialSkinAdventure, UnlockNewSkins,
           RescueComboSkins)

// clang-format off
/// A skin number, as a designer picks it on a level object.
enum class SkinType {
    Skin_1 = 1, Skin_2, Skin_3, Skin_4, Skin_5, Skin_6, Skin_7, Skin_8, Skin_9, Skin_10, Skin_11, Skin_12, Skin_13,
    Skin_14, Skin_15, Skin_16, Skin_17, Skin_18, Skin_19, Skin_20, Skin_21, Skin_22, Skin_23, Skin_24, Skin_25, Skin_26,
};
// clang-format on
GROVE_ENUM(SkinType, Skin_1, Skin_2, Skin_3, Skin_4, Skin_5, Skin_6, Skin_7, Skin_8, Skin_9, Skin_10, Skin_11, Skin_12,
           Skin_13, Skin_14, Skin_15, Skin_16, Skin_17, Skin_18, Skin_19, Skin_20, Skin_21, Skin_22, Skin_23, Skin_24,
           Skin_25, Skin_26)

enum class TargetType { Star, Ball };
GROVE_ENUM(TargetType, Star, Ball)

/// What a leaderboard list is ordered by.
enum class LeaderBoard { Level, Coin, Skin };
GROVE_ENUM(LeaderBoard, Level, Coin, Skin)

/// Which ad, if any, comes before an adventure level.
enum class AdModeAdventure { Unknown, Interstitial, VideoReward };
GROVE_ENUM(AdModeAdventure, Unknown, Interstitial, VideoReward)

/// The colour of a skin's card.
enum class ColorBackGroundType { Orange, Blue, Red, Jade, Grey };
GROVE_ENUM(ColorBackGroundType, Orange, Blue, Red, Jade, Grey)

}  // namespace grove
