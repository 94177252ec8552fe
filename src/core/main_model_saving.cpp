/*
 * Moves the lasting state between the static fields and the platform's preferences. LoadConfig
 * parses the catalogue and then has LoadUserInfo fill the fields, ending with any wheel prize
 * still owed; SaveAllInfo writes the fields back and flushes. Map progress is written by its own
 * two methods, and the preferences hold the last finished level while the field holds the next
 * one. An owed wheel prize sits under its own key from OweSpinPrize until ClearSpinPrize, so it
 * survives a killed game.
 */
#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/player_prefs_extension.h"
#include "engine/base/log.h"
#include "platform/platform.h"
#include "services/leaderboard/leader_board_manager.h"

#include <algorithm>
#include <stdexcept>

namespace grove {
namespace {

using namespace GameConstant;
using namespace PlayerPrefsExtension;
using platform::Prefs;

// Both separators are part of the save format; with others, lists stored earlier would no longer
// be read correctly.
constexpr char SEPARATOR = ',';
constexpr char PAIR_SEPARATOR = '_';
constexpr int NO_LEVEL_FINISHED = -1;

constexpr int HIGHEST_COUNT = MainModel::S_MAX_COUNT;

/// A hand-edited or damaged file may hold any number.
int LoadCount(std::string_view key, int fallback = 0) {
    return Prefs().GetIntWithin(key, fallback, 0, HIGHEST_COUNT);
}

/// The level after the last one finished.
int LoadProgress(std::string_view key) {
    // A stored 6 gives 7, and with nothing stored -1 gives 0, the first level. The limit applies
    // before the addition, so the sum still fits an int.
    return Prefs().GetIntWithin(key, NO_LEVEL_FINISHED, NO_LEVEL_FINISHED, HIGHEST_COUNT) + 1;
}

// A missing key is parsed as an empty JSON object, so a first run takes the same path as a later
// one. Text that does not parse is reported and gives a default record, and the rest of the load
// goes on.
template <class Record>
Record LoadRecord(std::string_view key) {
    try {
        return Record::Parse(Prefs().GetString(key, "{}"));
    } catch (const std::invalid_argument&) {
        ReportUnreadable(key);
        return {};
    }
}

}  // namespace

void MainModel::LoadConfig(std::string_view store) {
    // Parsed before any flag is set, so a throw here leaves configLoaded as it was.
    storeConfig = StoreConfig::Parse(store);
    firstTime = false;
    // Set before LoadUserInfo, which may pay an owed prize. With the flag still false, SaveAllInfo
    // would do nothing, and the owed key would be removed without the payment being stored.
    configLoaded = true;
    LoadUserInfo();
}

void MainModel::LoadUserInfo() {
    const platform::Preferences& prefs = Prefs();
    m_currentSkinCow = prefs.GetInt(PLAYER_PREF_CURRENT_SKIN_COW, DEFAULT_SKIN);
    m_currentSkinPig = prefs.GetInt(PLAYER_PREF_CURRENT_SKIN_PIG, DEFAULT_SKIN);
    m_currentSkinChick = prefs.GetInt(PLAYER_PREF_CURRENT_SKIN_CHICK, DEFAULT_SKIN);
    // A hand-edited save, or one from a build with more skins, may wear one that the catalogue lacks, and the rig has
    // nothing to show for it. A catalogue without the hero's skins, as in tests, has nothing to say.
    bool gaveWay = false;
    for (const PlayerType hero : HEROES) {
        // A reference to the hero's own field, so the assignment below changes what the hero
        // wears.
        int& worn = ForHero(hero, m_currentSkinCow, m_currentSkinPig, m_currentSkinChick);
        const std::vector<StoreSkinConfig>& listed = storeConfig.SkinsOf(hero);
        if (listed.empty() || std::ranges::count(listed, worn, &StoreSkinConfig::skin) > 0) continue;
        Log::Warning("The {} wears skin {}, which the catalogue lacks; it wears the default again", NameOf(hero), worn);
        worn = DEFAULT_SKIN;
        // Writes this one key instead of calling SaveAllInfo, which would store fields that are
        // not loaded yet over the player's progress.
        Prefs().SetInt(ForHero<const char* const>(hero, PLAYER_PREF_CURRENT_SKIN_COW, PLAYER_PREF_CURRENT_SKIN_PIG,
                                                  PLAYER_PREF_CURRENT_SKIN_CHICK),
                       worn);
        gaveWay = true;
    }
    if (gaveWay) Prefs().Flush();
    // The fallback "1" is DEFAULT_SKIN: a new player owns each hero's default skin.
    unlockCowSkins = GetListExtension(PLAYER_PREF_UNLOCK_SKINS_COW, SEPARATOR, "1");
    unlockPigSkins = GetListExtension(PLAYER_PREF_UNLOCK_SKINS_PIG, SEPARATOR, "1");
    unlockChickSkins = GetListExtension(PLAYER_PREF_UNLOCK_SKINS_CHICK, SEPARATOR, "1");
    unlockComboSkins = GetListExtension(PLAYER_PREF_UNLOCK_SKINS_COMBO, SEPARATOR, "");

    // The loop appends, so a second load would double the notices without this.
    m_notiCollectionCardSkin.clear();
    for (const auto& [hero, skin] : GetTupleList(PLAYER_PREF_NOTI_COLLECTION_CARD_SKIN, "")) {
        m_notiCollectionCardSkin.emplace_back(static_cast<PlayerType>(hero), skin);
    }
    cowCardSkinsProgress = GetDictionaryExtension(PLAYER_PREF_PROGRESS_CARD_SKINS_COW, SEPARATOR, PAIR_SEPARATOR, "");
    pigCardSkinsProgress = GetDictionaryExtension(PLAYER_PREF_PROGRESS_CARD_SKINS_PIG, SEPARATOR, PAIR_SEPARATOR, "");
    chickCardSkinsProgress =
        GetDictionaryExtension(PLAYER_PREF_PROGRESS_CARD_SKINS_CHICK, SEPARATOR, PAIR_SEPARATOR, "");
    watchAdsConfig = LoadRecord<WatchAdsConfig>(PLAYER_PREF_WATCH_ADS_SKINS);
    modePlayConfig = LoadRecord<ModePlayConfig>(PLAYER_PREF_MODE_PLAY_GAME);

    totalHeart = LoadCount(PLAYER_PREF_USER_HEART);
    totalCoin = LoadCount(PLAYER_PREF_USER_COIN);
    // A new player starts with one spin.
    spinQuatity = LoadCount(PLAYER_PREF_SPIN_QUANTITY, 1);
    keyQuantity = LoadCount(PLAYER_PREF_KEY_QUANTITY);
    showInterInSelectLevel = LoadCount(PLAYER_PREF_SHOW_INTER_SELECT_LEVEL);
    mapLevel = LoadProgress(PLAYER_PREF_MAP_LEVEL);
    mapLevelAdventure = LoadProgress(PLAYER_PREF_MAP_LEVEL_ADVENTURE);
    // Stored as a count already, so it is read without the + 1 of the two levels above.
    levelCompleteAdventure = LoadCount(PLAYER_PREF_LEVEL_COMPLETE_ADVENTURE);
    m_firstUseWheel = GetBool(PLAYER_PREF_FIRST_USE_WHEEL);
    m_tutorialDecor = GetBool(PLAYER_PREF_TUTORIAL_USE_DECOR);
    m_firstUseLuckyReward = GetBool(PLAYER_PREF_FIRST_USE_LUCKY_REWARD);
    timeMagnet = prefs.GetFloat(PLAYER_PREF_TIME_MAGNET);
    maxTimeMagnet = prefs.GetFloat(PLAYER_PREF_MAX_TIME_MAGNET);
    // With no stored time, the present counts as the last time the gift was taken.
    offlineGiftTime = GetSeconds(PLAYER_PREF_OFFLINE_GIFT_COUNTDOWN_TIME, platform::Now());
    // Has to stay last. It adds to the loaded balances and then saves every field, so any field
    // loaded after it would be stored with its initial value.
    PayOwedSpinPrize();
}

void MainModel::SaveAllInfo() {
    if (!configLoaded) return;

    platform::Preferences& prefs = Prefs();
    prefs.SetInt(PLAYER_PREF_CURRENT_SKIN_COW, m_currentSkinCow);
    prefs.SetInt(PLAYER_PREF_CURRENT_SKIN_PIG, m_currentSkinPig);
    prefs.SetInt(PLAYER_PREF_CURRENT_SKIN_CHICK, m_currentSkinChick);
    SetListExtension(PLAYER_PREF_UNLOCK_SKINS_COW, SEPARATOR, unlockCowSkins);
    SetListExtension(PLAYER_PREF_UNLOCK_SKINS_PIG, SEPARATOR, unlockPigSkins);
    SetListExtension(PLAYER_PREF_UNLOCK_SKINS_CHICK, SEPARATOR, unlockChickSkins);
    SetListExtension(PLAYER_PREF_UNLOCK_SKINS_COMBO, SEPARATOR, unlockComboSkins);

    Pairs notices;
    // The hero is stored as its number, so renumbering PlayerType would hand saved notices to
    // another hero.
    for (const auto& [hero, skin] : m_notiCollectionCardSkin) notices.emplace_back(static_cast<int>(hero), skin);
    SetTupleList(PLAYER_PREF_NOTI_COLLECTION_CARD_SKIN, notices);
    SetDictionaryExtension(PLAYER_PREF_PROGRESS_CARD_SKINS_COW, SEPARATOR, PAIR_SEPARATOR, cowCardSkinsProgress, "");
    SetDictionaryExtension(PLAYER_PREF_PROGRESS_CARD_SKINS_PIG, SEPARATOR, PAIR_SEPARATOR, pigCardSkinsProgress, "");
    SetDictionaryExtension(PLAYER_PREF_PROGRESS_CARD_SKINS_CHICK, SEPARATOR, PAIR_SEPARATOR, chickCardSkinsProgress,
                           "");
    prefs.SetString(PLAYER_PREF_WATCH_ADS_SKINS, watchAdsConfig.ToJson());
    prefs.SetString(PLAYER_PREF_MODE_PLAY_GAME, modePlayConfig.ToJson());

    prefs.SetInt(PLAYER_PREF_USER_HEART, totalHeart);
    prefs.SetInt(PLAYER_PREF_USER_COIN, totalCoin);
    prefs.SetInt(PLAYER_PREF_SPIN_QUANTITY, spinQuatity);
    prefs.SetInt(PLAYER_PREF_KEY_QUANTITY, keyQuantity);
    prefs.SetInt(PLAYER_PREF_SHOW_INTER_SELECT_LEVEL, showInterInSelectLevel);
    SetBool(PLAYER_PREF_FIRST_USE_WHEEL, m_firstUseWheel);
    SetBool(PLAYER_PREF_TUTORIAL_USE_DECOR, m_tutorialDecor);
    SetBool(PLAYER_PREF_FIRST_USE_LUCKY_REWARD, m_firstUseLuckyReward);
    prefs.SetFloat(PLAYER_PREF_TIME_MAGNET, timeMagnet);
    prefs.SetFloat(PLAYER_PREF_MAX_TIME_MAGNET, maxTimeMagnet);
    SetSeconds(PLAYER_PREF_OFFLINE_GIFT_COUNTDOWN_TIME, offlineGiftTime);
    prefs.Flush();
}

// The caller takes the spin off spinQuatity before this call, as nothing here does. The list has
// two numbers, or four with a skin: 200 coins alone are stored as 200 and 0.
void MainModel::OweSpinPrize(const SpinPrize& prize) {
    std::vector<int> owed{prize.coins, prize.hearts};
    if (prize.skin) owed.insert(owed.end(), {static_cast<int>(prize.skin->hero), prize.skin->skin});
    // The prize and the spent spin reach the disk together. Stored apart, a kill in between could
    // take the spin without owing the prize, or owe the prize with the spin unspent.
    Prefs().InOneFlush([&] {
        SetListExtension(PLAYER_PREF_SPIN_PRIZE_OWED, SEPARATOR, owed);
        SaveAllInfo();
    });
}

// Called after the prize is added to the fields, so that the save below holds the payment as well
// as the removal.
void MainModel::ClearSpinPrize() {
    Prefs().Remove(PLAYER_PREF_SPIN_PRIZE_OWED);
    SaveAllInfo();
}

void MainModel::PayOwedSpinPrize() {
    if (!Prefs().Has(PLAYER_PREF_SPIN_PRIZE_OWED)) return;
    // Coins, hearts, and the hero and number of a skin.
    const std::vector<int> owed = GetListExtension(PLAYER_PREF_SPIN_PRIZE_OWED, SEPARATOR, "0,0");
    // A part that is absent counts as 0, and a damaged one is brought into range.
    const auto part = [&](size_t i) { return i < owed.size() ? std::clamp(owed[i], 0, HIGHEST_COUNT) : 0; };
    // BuySkin saves by itself. Without the single flush, a kill between that save and
    // ClearSpinPrize would pay the coins and hearts again at the next launch.
    Prefs().InOneFlush([&] {
        totalCoin = AddToCount(totalCoin, part(0));
        totalHeart = AddToCount(totalHeart, part(1));
        const auto hero = static_cast<PlayerType>(part(2));
        // The size is tested because a prize without a skin gives 0 for part(2), which could pass
        // for a hero. The number is then looked up in HEROES, as the cast accepts any value.
        if (owed.size() >= 4 && std::ranges::count(HEROES, hero) > 0 && !OwnsSkin(part(3), hero)) {
            BuySkin(part(3), hero);
            // Puts the new skin on only where the hero wears the default, so a skin the player
            // chose stays. ClearSpinPrize stores the choice.
            if (HasDefaultSkin(hero)) SelectSkin(part(3), hero);
        }
        ClearSpinPrize();
    });
}

void MainModel::SaveMapLevel(int level) {
    PassMapLevel(level);
    // Stores the finished level, not mapLevel: finishing 4 stores 4 and sets mapLevel to 5, which
    // LoadProgress works out again.
    Prefs().SetInt(PLAYER_PREF_MAP_LEVEL, level);
    Prefs().Flush();
    Upload();
}

void MainModel::SaveMapLevelAdventure(int level) {
    PassMapLevelAdventure(level);
    Prefs().SetInt(PLAYER_PREF_MAP_LEVEL_ADVENTURE, level);
    // Relies on PassMapLevelAdventure above having raised the count.
    Prefs().SetInt(PLAYER_PREF_LEVEL_COMPLETE_ADVENTURE, levelCompleteAdventure);
    Prefs().Flush();
}

void MainModel::PassMapLevel(int level) {
    mapLevel = level + 1;
}

void MainModel::PassMapLevelAdventure(int level) {
    mapLevelAdventure = level + 1;
    // Replaying an earlier level does not lower this. With 8 completed, finishing level 2 sets
    // mapLevelAdventure to 3 and leaves 8 here.
    levelCompleteAdventure = std::max(levelCompleteAdventure, mapLevelAdventure);
}

void MainModel::Upload() {
    if (LeaderBoardManager::api) LeaderBoardManager::api->UpdateData();
}

}  // namespace grove
