#pragma once

#include "core/enums.h"
#include "core/records.h"
#include "core/store_config.h"
#include "engine/base/math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grove {

/// The game's state for the whole run: lasting progress, the store catalogue and the values of the running level.
/// Anyone reads the fields; lasting changes go through the methods, which save at once unless they say otherwise.
/// No amount is tested against its balance.
class MainModel {
public:
    static constexpr int S_MAX_HEALTH = 100;
    static constexpr int S_TIME_RIVIVE = 10;  ///< Seconds of the revive countdown.
    static constexpr int DEFAULT_SKIN = 1;
    static constexpr int NO_SKIN = -1;

    /// The most coins, hearts, spins or keys a player can hold: far beyond any play, and still so far from
    /// overflowing that play can go on. A stored count above it is read back as this.
    static constexpr int S_MAX_COUNT = 999'999'999;

    /// `count` + `amount`, no higher than `S_MAX_COUNT`. A result below zero is left to show, as the overdraft it is.
    static int AddToCount(int count, int amount);

    /// Skin and card count, in the order the skins got their first card.
    using CardProgress = std::vector<std::pair<int, int>>;
    using CardNotice = std::pair<PlayerType, int>;

    MainModel() = delete;

    // Loading and saving (main_model_saving.cpp)

    /// Parses the catalogue, then loads the saved state. Throws std::invalid_argument, with nothing loaded, when the
    /// catalogue does not parse.
    static void LoadConfig(std::string_view store);
    static void LoadUserInfo();
    /// Writes everything but the map levels, then flushes. Does nothing before the load, when it would replace the
    /// player's progress with the initial values.
    static void SaveAllInfo();
    /// The level with this index is finished.
    static void SaveMapLevel(int level);
    static void SaveMapLevelAdventure(int level);
    /// As the two above, in memory only: the win saves them with what it pays.
    static void PassMapLevel(int level);
    static void PassMapLevelAdventure(int level);

    static inline bool configLoaded = false;
    static inline bool firstTime = false;  ///< The home screen has been up in this run.
    static inline StoreConfig storeConfig;

    // Skins and cards (main_model_skins.cpp)

    /// What the hero wears: its trial skin if it has one, else the selected skin.
    static int CurrentSkin(PlayerType hero);
    static int currentSkinCow() { return CurrentSkin(PlayerType::Cow); }
    static int currentSkinPig() { return CurrentSkin(PlayerType::Pig); }
    static int currentSkinChick() { return CurrentSkin(PlayerType::Chick); }
    static bool HasDefaultSkin(PlayerType hero);
    /// Whether the skin is in the hero's owned list. The catalogue's `vip_skin` is not looked at.
    static bool OwnsSkin(int skin, PlayerType hero);
    /// Owned hero skins, the three defaults among them.
    static int totalSkin();

    /// Ends the hero's trial. Stored by the next full save.
    static void SelectSkin(int skin, PlayerType hero);
    /// Never saved.
    static void TrySkin(int skin, PlayerType hero);
    static void BuySkin(int skin, PlayerType hero);
    /// Stored by the next full save.
    static void BuyComboSkin(int skin);

    static int GetCardSkinProgress(int skin, PlayerType hero);
    static void SetCardSkinProgress(int skin, int count, PlayerType hero);

    /// A notice marks a card skin that gained cards and has not been seen in the store since. Notices are stored by
    /// the next full save. The chick and owned skins get none.
    static const std::vector<CardNotice>& notiCollectionCardSkin() { return m_notiCollectionCardSkin; }
    static std::vector<int> GetCardSkins(PlayerType hero);
    static bool HasNoticeCardSkin(CardNotice notice);
    static void UpdateNoticeCardSkin(CardNotice notice);
    static void RemoveNoticeCardSkin(CardNotice notice);
    /// Whether the hero's store tab needs a dot: a skin has all its cards, or there is a notice.
    static bool CheckCollectableCardSkin(PlayerType hero);

    static int GetWatchAdsComboSkin(int skin);
    static bool HasUnlockComboSkin(int skin, int totalWatchAds);
    static void UpdateWatchAdsSkin(int skin, int quatity);

    static inline std::vector<int> unlockCowSkins;
    static inline std::vector<int> unlockPigSkins;
    static inline std::vector<int> unlockChickSkins;
    static inline std::vector<int> unlockComboSkins;
    static inline CardProgress cowCardSkinsProgress;
    static inline CardProgress pigCardSkinsProgress;
    static inline CardProgress chickCardSkinsProgress;
    static inline WatchAdsConfig watchAdsConfig;

    // The catalogue (main_model_catalogue.cpp)

    /// A hero skin that a gift, a sale or a trial hands over.
    struct SkinGift {
        PlayerType hero = PlayerType::Cow;
        int skin = NO_SKIN;
    };
    /// Which of a hero's catalogue entries a gift may be.
    using SkinFilter = std::function<bool(const StoreSkinConfig& entry, PlayerType hero)>;

    /// What a skin gift pays in coins where the player has every skin that it could be: the wheel's biggest prize.
    static constexpr int SKIN_STAND_IN_COINS = 500;

    /// Whether the skin is the player's: bought, won, or a VIP skin, which everyone has. Nothing grants, sells or
    /// lends such a skin again.
    static bool HasSkin(int skin, PlayerType hero);
    /// A combo is the player's when it was bought, is a VIP combo, or each of its three skins is the player's.
    static bool HasComboSkin(const StoreComboSkinConfig& combo);
    /// The skins of the hero that `offered` lets through and the player lacks, in catalogue order.
    static std::vector<int> LackingSkins(PlayerType hero, const SkinFilter& offered);
    /// Every gift of a skin draws through here: one that the player lacks, of `hero` while it lacks one, else of
    /// another hero drawn at random among those left (with no `hero`, the first is drawn too). None once nobody
    /// lacks one: the caller pays a stand-in, and shows it as such.
    static std::optional<SkinGift> DrawLackingSkin(std::optional<PlayerType> hero, const SkinFilter& offered);
    /// The skins that the lucky wheel gives: neither a card nor an adventure skin.
    static bool IsPlainSkin(const StoreSkinConfig& entry, PlayerType hero);
    /// A card skin that the player lacks, to deal cards of: of `hero`, among those dealt for a video or for free,
    /// else of the other hero that has card skins; else among those of the other kind. None once the player has
    /// every card skin.
    static std::optional<SkinGift> DrawCardSkin(PlayerType hero, bool forVideo);
    static bool LacksCardSkin();

    /// Skips adventure skins, and falls back on the first cow entry.
    static const StoreSkinConfig& GetSkinConfig(int skin, PlayerType type);
    /// A skin that the player lacks and that is neither a card, an adventure nor a VIP skin; `NO_SKIN` when the hero
    /// has every such skin.
    static int GetRandomSkins(PlayerType type);
    /// What is offered after the level just finished, among the skins that the player lacks. The chick's offer wins
    /// over the pig's, and that over the cow's.
    static RescueSkinInfo GetUnlockRescueSkin();
    /// The rescue combo after the level just finished, while the player lacks one of its skins; else none.
    static RescueComboSkinInfo GetUnlockRescueComboSkin();
    /// The `level_unlock` of the last rescue combo that offers this hero alone, if it offers this skin; else -1.
    static int GetRescueComboSkin(int skin, PlayerType type);

    // Balances, flags and progress

    static void UpdateTotalCoin(int amount);
    static void UpdateHeart(int amount);
    static void UpdateKeyTreasure(int count);

    static bool firstUseWheel() { return m_firstUseWheel; }
    static bool tutorialDecor() { return m_tutorialDecor; }
    static bool firstUseLuckyReward() { return m_firstUseLuckyReward; }
    static void UpdateFirstUseWheel(bool used);
    static void UpdateTutorialDecor(bool tutorial);
    static void UpdateFirstUseLuckyReward(bool used);

    static void UpdateTimeMagnet(float time);
    static void UpdateMaxTimeMagnet(float time);
    static void UpdateOfflineGiftTime();
    static void SetShowInterSelectLevel(int count);
    static void UpdateShowInterSelectLevel(int count);
    /// The game is free of interstitials.
    static bool CanShowInterstitial() { return false; }
    static bool CheckForcePlayTutorial();

    /// What a turn of the lucky wheel pays, settled as it starts to turn.
    struct SpinPrize {
        int coins = 0;
        int hearts = 0;
        std::optional<SkinGift> skin;
    };
    /// Stores the prize as owed, with the spin spent, in one save. A game killed during the turn is paid at the next
    /// launch.
    static void OweSpinPrize(const SpinPrize& prize);
    /// Drops the owed prize, within the save that pays it.
    static void ClearSpinPrize();

    static int GetStarLevelAdventure(int level);
    /// Overwrites the record, even with fewer stars.
    static void SaveStarLevelAdventure(int level, int star);

    static inline int totalCoin = 0;
    static inline int totalHeart = 0;
    static inline int spinQuatity = 1;
    static inline int keyQuantity = 0;  ///< Treasure keys.
    static inline int showInterInSelectLevel = 0;
    static inline float timeMagnet = 0;  ///< Seconds left.
    static inline float maxTimeMagnet = 0;
    static inline double offlineGiftTime = 0;  ///< When it was last taken, in seconds since 1970.

    static inline int mapLevel = 0;  ///< The next normal level to play. Grows past the end of the level list.
    static inline int mapLevelAdventure = 0;
    static inline int levelCompleteAdventure = 0;  ///< The highest finished adventure index + 1.
    static inline int selectLevel = -1;            ///< Chosen in the adventure menu, or -1. Not saved.
    static inline ModePlayConfig modePlayConfig;

    // The running level. None of this is saved.

    /// At every start and restart of a level.
    static void InitGameInfo();
    /// At a revive.
    static void ResetSavePoint();
    /// 1 is full.
    static float GetRemainHealth();

    static bool IsNormal() { return mapType == ModePlay::Normal; }
    static bool IsAdventure() { return mapType == ModePlay::Adventure; }
    static bool IsFlappyChick() { return mapType == ModePlay::FlappyChick; }

    static bool HasKey(std::string_view key);
    static void AddKey(std::string_view key);
    static void RemoveKey(std::string_view key);

    /// The coin units that one picked-up coin is worth.
    static int x2CoinInGame() { return m_x2CoinInGame; }
    static void ActiveCoinInGame(int ratio) { m_x2CoinInGame = ratio; }
    static float timeImmortal() { return m_timeImmortal; }
    static void UpdateTimeImmortalModeChick(float time) { m_timeImmortal = time; }
    static void UpdateInfoLevelFlappyChick(float ratio, float time, float speed);

    static inline int health = S_MAX_HEALTH;      ///< Shared by the heroes. Not clamped.
    static inline int point = 0;                  ///< Stars still to collect.
    static inline int levelCoin = 0;              ///< In coin units.
    static inline int levelTreasureKeys = 0;      ///< Includes those held when the level began.
    static inline std::vector<std::string> keys;  ///< Door keys.
    static inline ModePlay mapType = ModePlay::Normal;
    static inline int starAdventure = 0;
    static inline int oldStar = 0;
    static inline int newStar = 0;
    static inline Vec2 savePointAdventure;
    static inline bool playerImmortal = false;
    /// None until a level starts; kept for the home screen afterwards.
    static inline std::optional<LevelResult> levelResult;

    // InitGameInfo leaves these alone.
    static inline Vec2 savePointCow;
    static inline Vec2 savePointPig;
    static inline Vec2 savePointChick;
    static inline PlayerType playerRevive = PlayerType::Cow;
    static inline bool paused = false;
    static inline bool fakeMode = false;  ///< The cow runs by itself in the flappy mode.
    static inline bool pressedZoom = false;
    static inline std::optional<FlappyChickInfo> flappyChickInfo;

private:
    static constexpr int NO_TRIAL = -1;

    static PlayerType GetPlayerSingleUnlockRescueSkin(std::string_view singleChar);
    /// Sends the totals to the leaderboard, if it is there and logged in.
    static void Upload();
    /// At the launch: a prize that a turn of the wheel owes from the last run.
    static void PayOwedSpinPrize();

    static inline int m_currentSkinCow = DEFAULT_SKIN;
    static inline int m_currentSkinPig = DEFAULT_SKIN;
    static inline int m_currentSkinChick = DEFAULT_SKIN;
    static inline int m_trySkinCow = NO_TRIAL;
    static inline int m_trySkinPig = NO_TRIAL;
    static inline int m_trySkinChick = NO_TRIAL;
    static inline std::vector<CardNotice> m_notiCollectionCardSkin;
    static inline bool m_firstUseWheel = false;
    static inline bool m_tutorialDecor = false;
    static inline bool m_firstUseLuckyReward = false;
    static inline int m_x2CoinInGame = 1;
    static inline float m_timeImmortal = 0;
};

}  // namespace grove
