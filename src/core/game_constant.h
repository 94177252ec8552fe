/*
 * Gives names to the numbers, skin lists, tags, clips, sounds and save keys that the game's code
 * shares. All but the cipher key are compile-time constants. The key is only declared here and
 * gets its value while the program starts, so it cannot be used in a constant expression, nor by
 * another file's static initialiser that may run earlier. Where a constant's name and its string
 * differ, the string is what counts at run time.
 */
#pragma once

#include <array>
#include <cstdint>

namespace grove::GameConstant {

// Collecting 12 units pays 12 * 5 = 60 coins.
constexpr int COIN_RATIO = 5;  ///< Coins paid for each coin unit collected in a level.
constexpr int BONUS_HEART_ADS = 1;
constexpr int BONUS_COIN_ADS = 500;
// The tripling is already in the number, so it must not be applied again: 3000 / 3 = 1000 is the
// single claim.
constexpr int BONUS_COIN_IDLE_CHEST = 3000;  ///< The tripled claim.
constexpr int TOTAL_ITEM_LUCKY_REWARD = 4;
// 21600 / 3600 = 6 hours.
constexpr double TIME_OFFLINE_GIFT = 21600.0;  ///< Seconds.

/// The skins that the lucky reward panel draws from. The chick has none.
inline constexpr std::array<int, 6> M_FREE_PIG_SKIN = {5, 8, 9, 10, 11, 21};
// Shares no number with the free pig list, so a pig skin is in one list at most. Keep it so when
// moving a skin: take it out of one array before adding it to the other.
inline constexpr std::array<int, 6> M_AD_PIG_SKIN = {6, 7, 13, 19, 20, 22};
// Skin numbers are counted per hero, so the lists cannot be swapped: 20 is free for the cow but in
// the ad list for the pig.
inline constexpr std::array<int, 6> M_FREE_COW_SKIN = {5, 6, 9, 11, 14, 20};
// Also disjoint from its free counterpart. Each of the four arrays has a fixed size of six, and a
// shorter initialiser would compile with zeros at the end, which are not skin numbers in SkinType.
inline constexpr std::array<int, 6> M_AD_COW_SKIN = {7, 8, 10, 18, 19, 22};

/// The key of the asset cipher, a build setting.
extern const std::array<std::uint8_t, 16> ENCRYPT_KEY;

// Notices
constexpr const char* MESSAGE_NO_ADS = "No Video ads are available at the moment";
constexpr const char* MESSAGE_LEADER_BOARD_LOGIN = "LeaderBoard is not ready";

// Tags
constexpr const char* TAG_PLAYER = "Player";
constexpr const char* TAG_COIN = "coin";
constexpr const char* TAG_STAR = "star";
constexpr const char* TAG_GROUND = "ground";
constexpr const char* TAG_OBJECT_BOX = "object-box";
constexpr const char* TAG_WALL = "wall";
constexpr const char* TAG_MONSTER_MOVE_GROUND = "monster-move-ground";
constexpr const char* TAG_MAGNET = "magnet";
constexpr const char* TAG_CLOUD = "cloud";
constexpr const char* TAG_ELEVATOR = "elevator";
constexpr const char* TAG_MIRROR = "mirror";
constexpr const char* TAG_LASER_RECEIVER = "laser-receiver";
constexpr const char* TAG_WATER = "water";
constexpr const char* TAG_PRESS = "press";
// The constant is plural, the tag singular.
constexpr const char* TAG_SPRINGS = "spring";
constexpr const char* TAG_OBJECT_PUSH = "object-push";
// Begins with the text of TAG_GROUND, so the two are told apart only by comparing whole strings,
// not prefixes.
constexpr const char* TAG_GROUND_DIE = "ground-die";

// Clips of the heroes' rigs
constexpr const char* PLAYER_ANIMATION_IDLE_IN_GAME = "idle";
// The same clip as in a level. With two names, either place can change its clip without touching
// the other.
constexpr const char* PLAYER_ANIMATION_IDLE_IN_HOME = "idle";
// The clip is called "hit"; "hurt" appears only in the constant's name and in the sounds.
constexpr const char* PLAYER_ANIMATION_HURT = "hit";
constexpr const char* PLAYER_ANIMATION_WIN_1 = "win_1";
constexpr const char* PLAYER_ANIMATION_WIN_2 = "win_2";
constexpr const char* PLAYER_ANIMATION_WIN_3 = "win_3";
constexpr const char* PLAYER_ANIMATION_DANCE = "dance";
constexpr const char* PLAYER_ANIMATION_DOOR = "door";
constexpr const char* PLAYER_ANIMATION_AIR_OFF = "air_off";
constexpr const char* PLAYER_ANIMATION_AIR_ON = "air_on";
constexpr const char* PLAYER_ANIMATION_JUMP_UP = "jump_up";
constexpr const char* PLAYER_ANIMATION_MOVE = "run";
constexpr const char* PLAYER_ANIMATION_MOVE_PUSH = "push";
constexpr const char* PLAYER_ANIMATION_FINISH = "chuicong";
// Not the "door" clip, which PLAYER_ANIMATION_DOOR names.
constexpr const char* PLAYER_ANIMATION_OPEN_DOOR = "unlock_key";
constexpr const char* PLAYER_ANIMATION_ANGRY_IDLE = "angry_idle";
constexpr const char* PLAYER_ANIMATION_ANGRY = "angry";
// Two underscores follow "air" here and in the next name, unlike "air_off" and "air_on".
constexpr const char* PLAYER_ANIMATION_AIR_DEAD_1 = "air__dead_1";
constexpr const char* PLAYER_ANIMATION_AIR_DEAD_2 = "air__dead_2";

// Sounds
constexpr const char* AUDIO_BALL_COMPLETE = "ball-complete";
constexpr const char* AUDIO_BALL_HELP = "ball-help";
constexpr const char* AUDIO_BALL_HURT = "ball-hurt";
constexpr const char* AUDIO_BALL_HURT_ENEMI = "ball-hurt-enemi";
constexpr const char* AUDIO_BALL_JUMP = "ball-jump";
constexpr const char* AUDIO_BONUS_HEART = "bonus-heart";
constexpr const char* AUDIO_CHEER = "cheer";
constexpr const char* AUDIO_CLICK = "click";
constexpr const char* AUDIO_EAT_COIN = "collect-coin";
constexpr const char* AUDIO_EAT_ITEM = "collect-item";
constexpr const char* AUDIO_GAMEOVER = "gameover";
// Written with an underscore, while "home-wheel" has a hyphen. The spelling is mixed across the
// sounds, so a name cannot be worked out from its neighbours.
constexpr const char* AUDIO_HOME_OPEN = "home_open";
constexpr const char* AUDIO_HOME_WHEEL = "home-wheel";
constexpr const char* AUDIO_INTRO = "intro";
constexpr const char* AUDIO_MAGNET = "magnet";
constexpr const char* AUDIO_MUSIC_CHASE = "music_chase";
constexpr const char* AUDIO_MUSIC_CHASE_COUNTDOWN = "music_chase_countdown";
constexpr const char* AUDIO_MUSIC_CHASE_END = "music_chase_end";
// The number is part of the clip's name and is missing from the constant's.
constexpr const char* AUDIO_MUSIC_GAME = "music-game-2";
constexpr const char* AUDIO_MUSIC_HOME = "music-main";
constexpr const char* AUDIO_MUSIC_SMILE = "music-smile";
// Has no "object-" prefix, although the constant's name suggests one; "wolf_howl" below is another
// such case.
constexpr const char* AUDIO_OBJECT_BALL_DEAD = "ball-dead";
constexpr const char* AUDIO_OBJECT_BULLET = "object-bullet";
constexpr const char* AUDIO_OBJECT_CHECK_POINT = "object-check-point";
constexpr const char* AUDIO_OBJECT_CLOUD_IN = "object-cloud-in";
constexpr const char* AUDIO_OBJECT_CLOUD_OUT = "object-cloud-out";
constexpr const char* AUDIO_OBJECT_DOOR_BREAK = "object-door-break";
constexpr const char* AUDIO_OBJECT_DOOR_SWITCH = "object-door-switch";
constexpr const char* AUDIO_OBJECT_ELEVATOR = "object-elevator";
constexpr const char* AUDIO_OBJECT_ENEMI_SHOOT = "object-enemi-shoot";
constexpr const char* AUDIO_OBJECT_HAYSTACK = "object-haystack";
constexpr const char* AUDIO_OBJECT_MACE = "object-mace";
constexpr const char* AUDIO_OBJECT_SPRINGS = "object-loxo";
constexpr const char* AUDIO_OBJECT_SWITCH = "object-switch";
constexpr const char* AUDIO_OBJECT_SWITCH_PRESS = "object-switch-press";
constexpr const char* AUDIO_OBJECT_WOLF = "wolf_howl";
constexpr const char* AUDIO_RAIN_COIN = "rain-coin";
constexpr const char* AUDIO_SPIN_START = "spin-start";
constexpr const char* AUDIO_SPIN_WIN = "spin-win";
// The clip says "chicken" while the enumerator is Chick, so these three names cannot be put
// together from the hero's name.
constexpr const char* AUDIO_SWITCH_CHICK = "character_switch_chicken";
constexpr const char* AUDIO_SWITCH_COW = "character_switch_cow";
constexpr const char* AUDIO_SWITCH_PIG = "character_switch_pig";
constexpr const char* AUDIO_VICTORY = "victory";

// Keys of the saved progress
constexpr const char* PLAYER_PREF_CURRENT_SKIN_COW = "current-skin-cow";
// A saved value is found again by its exact string. Renaming a key leaves what earlier saves hold
// under the old one out of reach.
constexpr const char* PLAYER_PREF_CURRENT_SKIN_PIG = "current-skin-pig";
constexpr const char* PLAYER_PREF_CURRENT_SKIN_CHICK = "current-skin-chick";
constexpr const char* PLAYER_PREF_UNLOCK_SKINS_COW = "unlock-skins-cow";
constexpr const char* PLAYER_PREF_UNLOCK_SKINS_PIG = "unlock-skins-pig";
// The heroes' keys come in threes, in the cow, pig, chick order that ForHero expects of its
// arguments.
constexpr const char* PLAYER_PREF_UNLOCK_SKINS_CHICK = "unlock-skins-chick";
constexpr const char* PLAYER_PREF_UNLOCK_SKINS_COMBO = "unlock-skins-combo";
constexpr const char* PLAYER_PREF_NOTI_COLLECTION_CARD_SKIN = "noti-collection-card-skin";
constexpr const char* PLAYER_PREF_PROGRESS_CARD_SKINS_COW = "progress-card-skins-cow";
constexpr const char* PLAYER_PREF_PROGRESS_CARD_SKINS_PIG = "progress-card-skins-pig";
constexpr const char* PLAYER_PREF_PROGRESS_CARD_SKINS_CHICK = "progress-card-skins-chick";
constexpr const char* PLAYER_PREF_WATCH_ADS_SKINS = "watch-ads-skins";
constexpr const char* PLAYER_PREF_MODE_PLAY_GAME = "mode-play-game";
constexpr const char* PLAYER_PREF_USER_HEART = "user-heart";
constexpr const char* PLAYER_PREF_USER_COIN = "user-coin";
constexpr const char* PLAYER_PREF_SPIN_QUANTITY = "spin-quantity";
constexpr const char* PLAYER_PREF_KEY_QUANTITY = "key-quantity";
constexpr const char* PLAYER_PREF_SHOW_INTER_SELECT_LEVEL = "show-inter-select-level";
constexpr const char* PLAYER_PREF_FIRST_USE_WHEEL = "first-use-wheel";
// The value therefore has two or four parts: hero and skin come together or not at all.
constexpr const char* PLAYER_PREF_SPIN_PRIZE_OWED = "spin-prize-owed";  ///< Coins, hearts[, hero, skin].
constexpr const char* PLAYER_PREF_TUTORIAL_USE_DECOR = "tutorial-use-decor";
constexpr const char* PLAYER_PREF_FIRST_USE_LUCKY_REWARD = "first-use-lucky-reward";
constexpr const char* PLAYER_PREF_TIME_MAGNET = "time-magnet";
constexpr const char* PLAYER_PREF_MAX_TIME_MAGNET = "max-time-magnet";
constexpr const char* PLAYER_PREF_OFFLINE_GIFT_COUNTDOWN_TIME = "offline-gift-countdown-time";
constexpr const char* PLAYER_PREF_MAP_LEVEL = "map-level";
// Separate from "map-level", so writing the level of one mode does not overwrite that of the
// other.
constexpr const char* PLAYER_PREF_MAP_LEVEL_ADVENTURE = "map-level-adventure";
constexpr const char* PLAYER_PREF_LEVEL_COMPLETE_ADVENTURE = "level-complete-adventure";

}  // namespace grove::GameConstant
