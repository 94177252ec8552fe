/*
 * Keeps the game's tunable values in static fields and refreshes them from the remote service,
 * with the preference store as a cache between launches. OnCreate loads the cache, then the cloud
 * services event leads through OnInit to SetDefault, FetchDataAsync and finally ParseData, which
 * writes accepted numbers and switches to both field and cache. The tables NUMBERS and SWITCHES
 * drive these steps, while the lists, test levels and interstitial times have their own code.
 * `cloudServicesReady` is set at the end of either path, whether or not the service is available.
 */
#include "core/remote_config.h"

#include "core/json_record.h"
#include "core/player_prefs_extension.h"
#include "core/system_controller.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/platform.h"
#include "platform/remote_values.h"

namespace grove {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InterstitialConfig, level_start, level_end, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InterstitialTimeConfig, data)

namespace {

// Each string is the name asked of the service and, for values that are cached, the preference key
// too. Changing one loses the value cached under the old name.
constexpr const char* KEY_SHOW_INTER_AT_LEVEL = "SHOW_INTER_AT_LEVEL";
constexpr const char* KEY_MAP_SORT_ORDER = "MAP_SORT_ORDER";
constexpr const char* KEY_SHOW_SPECIAL_SHOP = "SHOW_SPECIAL_SHOP";
constexpr const char* KEY_TIME_DELAY_NOTHANKS = "TIME_DELAY_NOTHANKS";
constexpr const char* KEY_FORCE_PLAY_BEGIN = "FORCE_PLAY_BEGIN";
constexpr const char* KEY_SHOW_POPUP_RATE_US = "LEVEL_SHOW_POPUP_RATE_US";
constexpr const char* KEY_SHOW_ADVENTURE = "LEVEL_SHOW_ADVENTURE_MODE";
constexpr const char* KEY_SHOW_LUCKY_SPIN = "LEVEL_SHOW_LUCKY_SPIN";
constexpr const char* KEY_SHOW_X2_LEVEL_REWARD = "LEVEL_SHOW_X2_LEVEL_REWARD";
constexpr const char* KEY_SHOW_INTER_ON_RESUME_AT_LEVEL = "SHOW_INTER_ON_RESUME_AT_LEVEL";
constexpr const char* KEY_SHOW_ADS_BANNER = "SHOW_ADS_BANNER";
constexpr const char* KEY_SHOW_DECOR = "SHOW_DECOR";
constexpr const char* KEY_SHOW_DECOR_AT_LEVEL = "SHOW_DECOR_AT_LEVEL";
constexpr const char* KEY_SHOW_NO_INTERNET = "SHOW_NO_INTERNET";
constexpr const char* KEY_SHOW_AD_INTERS_NEXT_LEVEL = "SHOW_AD_INTERS_NEXT_LEVEL";
constexpr const char* KEY_SHOW_NEW_CONTROLLER = "SHOW_NEW_CONTROLLER";
constexpr const char* KEY_IDLE_CHEST_CD_TIME = "IDLE_CHEST_CD_TIME";
constexpr const char* KEY_SHOW_ADS_BANNER_INGAME = "SHOW_ADS_BANNER_INGAME";
constexpr const char* KEY_RANGE_SHOW_INTER_SELECT_LEVEL = "RANGE_SHOW_INTER_SELECT_LEVEL";
constexpr const char* KEY_LEVEL_UNLOCK_ALL_SKINS = "LEVEL_UNLOCK_ALL_SKINS";
constexpr const char* KEY_LEVEL_SHOW_CARDSKIN = "LEVEL_SHOW_CARDSKIN";
constexpr const char* KEY_LEVEL_COUNT_SHOW_CARDSKIN = "LEVEL_COUNT_SHOW_CARDSKIN";
constexpr const char* KEY_IS_SHOW_IN_APP_REVIEW = "IS_SHOW_IN_APP_REVIEW";
constexpr const char* KEY_LEVEL_TEST_LIST = "LEVEL_TEST_LIST";
constexpr const char* KEY_TIME_LEVEL = "TIME_LEVEL";
constexpr const char* KEY_TIME_DELAY_SHOW_INTER = "TIME_DELAY_SHOW_INTER";
constexpr const char* KEY_ACTIVE_INTER_POPUP_BACK = "ACTIVE_INTER_POPUP_BACK";
constexpr const char* KEY_LEVEL_SHOW_DAILY_REWARD = "LEVEL_SHOW_DAILY_REWARD";
constexpr const char* KEY_USE_BANNER_ADAPTIVE = "USE_BANNER_ADAPTIVE";
constexpr const char* KEY_USE_AD_NATIVE = "USE_AD_NATIVE";

/// A remote value that is cached in the preference store under its key.
template <class T>
struct Setting {
    const char* key;
    T* field;
    std::optional<T> registered;  ///< The default given to the service. None gives it the field's cached value.
    std::optional<T> pinned;      ///< What a parse stores whatever the service sends.
};

/// What the game can work with. A value outside it, fetched or cached, leaves the field as it was.
struct Range {
    int lowest;
    int highest;
};

/// A map level after which something is first offered; -1 is before the first. No player reaches the highest, and
/// it is so far from overflowing that the level after it can be counted.
constexpr Range LEVEL = {-1, 999'999'999};
/// Every this many levels; 0 is never.
constexpr Range LEVEL_COUNT = {0, LEVEL.highest};

struct Number {
    Setting<int> setting;
    Range range;
};

// A row here is enough to have a number loaded, range-checked, given a default and received, since
// OnCreate, SetDefault and ParseData all walk this table. A row without a third value registers no
// default of its own.
constexpr Number NUMBERS[] = {
    {{KEY_SHOW_INTER_AT_LEVEL, &RemoteConfig::levelShowInterstitial, 1}, LEVEL},
    {{KEY_TIME_DELAY_NOTHANKS, &RemoteConfig::timeDelayNothanks, 2}, {0, 60'000}},
    {{KEY_SHOW_POPUP_RATE_US, &RemoteConfig::levelShowPopupRateUs, -1}, LEVEL},
    {{KEY_SHOW_ADVENTURE, &RemoteConfig::levelShowModeAdventure}, LEVEL},
    {{KEY_SHOW_LUCKY_SPIN, &RemoteConfig::levelShowLuckySpin}, LEVEL},
    {{KEY_SHOW_X2_LEVEL_REWARD, &RemoteConfig::levelShowX2Reward, 5}, LEVEL},
    {{KEY_SHOW_INTER_ON_RESUME_AT_LEVEL, &RemoteConfig::levelShowInterstitialResume, 5}, LEVEL},
    {{KEY_SHOW_DECOR_AT_LEVEL, &RemoteConfig::levelShowDecor}, LEVEL},
    // Up to 30 days. None at all would hand out the chest every frame.
    {{KEY_IDLE_CHEST_CD_TIME, &RemoteConfig::idleChestCDTime}, {1, 30 * 24 * 3600}},
    {{KEY_RANGE_SHOW_INTER_SELECT_LEVEL, &RemoteConfig::rangeShowInterSelectLevel, 2}, {1, LEVEL.highest}},
    {{KEY_LEVEL_UNLOCK_ALL_SKINS, &RemoteConfig::levelUnlockAllSkin, 20}, LEVEL},
    {{KEY_LEVEL_SHOW_CARDSKIN, &RemoteConfig::levelShowCardSkin}, LEVEL},
    {{KEY_LEVEL_COUNT_SHOW_CARDSKIN, &RemoteConfig::levelCountShowCardSkin}, LEVEL_COUNT},
    // None would end every timed level as it starts. Past an hour the float clock loses the frame's step.
    {{KEY_TIME_LEVEL, &RemoteConfig::timeLevel}, {1, 3600}},
    {{KEY_LEVEL_SHOW_DAILY_REWARD, &RemoteConfig::levelShowDailyReward}, LEVEL},
};

// The third value is the registered default and the fourth the pinned one. KEY_USE_AD_NATIVE
// registers none but pins true, so its field starts false and turns true at the first parse, from
// where the cache carries it to later launches.
constexpr Setting<bool> SWITCHES[] = {
    {KEY_FORCE_PLAY_BEGIN, &RemoteConfig::forcePlayBegin, true},
    {KEY_SHOW_ADS_BANNER, &RemoteConfig::showAdBanner, false},
    {KEY_SHOW_DECOR, &RemoteConfig::showDecor, false, false},
    {KEY_SHOW_NO_INTERNET, &RemoteConfig::showNoInternet, false},
    {KEY_SHOW_AD_INTERS_NEXT_LEVEL, &RemoteConfig::showIntersNextLevel, true},
    {KEY_SHOW_NEW_CONTROLLER, &RemoteConfig::showNewInput, false},
    {KEY_SHOW_ADS_BANNER_INGAME, &RemoteConfig::showAdBannerIngame, false},
    {KEY_IS_SHOW_IN_APP_REVIEW, &RemoteConfig::isShowInAppReview},
    {KEY_ACTIVE_INTER_POPUP_BACK, &RemoteConfig::activeInterPopupBack},
    {KEY_USE_BANNER_ADAPTIVE, &RemoteConfig::useBannerAdaptive},
    {KEY_USE_AD_NATIVE, &RemoteConfig::useAdNative, std::nullopt, true},
};

platform::RemoteValues& Service() {
    return *platform::Get().remoteValues;
}

void ReportUnusable(std::string_view key, std::string_view text) {
    Log::Warning("REMOTE CONFIG: the value \"{}\" of {} cannot be used", text, key);
}

// Both ends are included: for {1, 3600} the values 1 and 3600 pass and 0 does not. Call it before
// writing the field, because the message reports the field's present value as the one that stays.
bool IsInRange(const Setting<int>& setting, Range range, int value) {
    if (value >= range.lowest && value <= range.highest) return true;
    Log::Warning("REMOTE CONFIG: {} {} is outside {} to {}; it stays {}", setting.key, value, range.lowest,
                 range.highest, *setting.field);
    return false;
}

// Case and surrounding blanks do not matter, so " TRUE " is true. Other words, and empty text,
// give no value, which lets the caller keep the field instead of taking false.
std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

template <class T>
void Store(const Setting<T>& setting, T value) {
    *setting.field = value;
    // Caching the value along with the field lets the next launch start from it before the service
    // answers. A bool is stored as 1 or 0, the form that PlayerPrefsExtension::GetBool reads in
    // OnCreate.
    platform::Prefs().SetInt(setting.key, value);
}

void Receive(const Setting<bool>& flag) {
    const std::string text = Service().Value(flag.key);
    // The test asks whether a pinned value exists, not what it is: a pinned false still wins over
    // a sent "true".
    if (const std::optional<bool> value = flag.pinned ? flag.pinned : ParseBool(text)) {
        Store(flag, *value);
    } else {
        ReportUnusable(flag.key, text);
    }
}

void Receive(const Number& number) {
    const auto& [setting, range] = number;
    const std::string text = Service().Value(setting.key);
    if (const std::optional<int> value = ParseInt(text); !value) {
        ReportUnusable(setting.key, text);
    } else if (IsInRange(setting, range, *value)) {
        Store(setting, *value);
    }
}

std::vector<std::string> ReceiveList(std::string_view key) {
    const std::string text = Service().Value(key);
    // Blank text means an empty list, not a list with one blank entry.
    return Trim(text).empty() ? std::vector<std::string>{} : Split(text, ',');
}

std::string LevelOfTestKey(std::string_view key) {
    constexpr std::string_view PREFIX = "LEVEL_TEST_";
    std::string level(key);
    // Removes each occurrence found, so "LEVEL_TEST_12" becomes "12" and a key without the prefix
    // is returned unchanged. The search resumes at the cut and does not look back across it:
    // "LEVEL_LEVEL_TEST_TEST_7" ends as "LEVEL_TEST_7".
    for (auto at = level.find(PREFIX); at != std::string::npos; at = level.find(PREFIX, at)) {
        level.erase(at, PREFIX.size());
    }
    return level;
}

RemoteConfig::TestLevels ReceiveTestLevels() {
    RemoteConfig::TestLevels levels;
    // The list holds the names of further remote keys, and each of those holds one layout.
    for (const std::string& key : ReceiveList(KEY_LEVEL_TEST_LIST)) {
        const std::string layout = Service().Value(key);
        if (Trim(layout).empty()) continue;
        // Two keys can shorten to the same level, as "LEVEL_TEST_4" and "4" do. The first one
        // listed keeps its layout and the later one is reported.
        if (!levels.emplace(LevelOfTestKey(key), layout).second) ReportUnusable(KEY_LEVEL_TEST_LIST, key);
    }
    return levels;
}

/// Empty text keeps the table, and so does text that does not parse, for which the answer is false.
bool ApplyInterstitialTimes(const std::string& text) {
    try {
        // The assignment happens after ParseRecord has returned, so an exception leaves the old
        // table whole.
        if (!text.empty()) RemoteConfig::interstitialTimes = ParseRecord<InterstitialTimeConfig>(text);
        return true;
    } catch (const std::invalid_argument&) {
        ReportUnusable(KEY_TIME_DELAY_SHOW_INTER, text);
        return false;
    }
}

}  // namespace

GROVE_COMPONENT(RemoteConfig);

int InterstitialTimeConfig::GetTime(int level) const {
    constexpr int DEFAULT_SECONDS = 60;
    for (const InterstitialConfig& range : data) {
        // With ranges 1-10 at 45 seconds and 10-20 at 30, level 10 gives 45, level 11 gives 30 and
        // level 21 falls through to 60.
        if (level >= range.level_start && level <= range.level_end) return range.time;
    }
    return DEFAULT_SECONDS;
}

void RemoteConfig::OnCreate() {
    GetNode().KeepAcrossScenes();
    for (const auto& [number, range] : NUMBERS) {
        // The field's own value is passed as the fallback, so a key that was never cached leaves
        // the built-in number in place.
        const int cached = platform::Prefs().GetInt(number.key, *number.field);
        // The cache is checked as well, since it may hold a number stored under a different range.
        if (IsInRange(number, range, cached)) *number.field = cached;
    }
    for (const auto& flag : SWITCHES) *flag.field = PlayerPrefsExtension::GetBool(flag.key, *flag.field);
    // Only the text is loaded here; SetDefault parses it into the table.
    m_interstitialTimes = platform::Prefs().GetString(KEY_TIME_DELAY_SHOW_INTER, m_interstitialTimes);
    SystemController::initCloudServicesEvent.Add(this, &RemoteConfig::OnInit);
}

void RemoteConfig::OnInit() {
    Service().CheckAvailable([](bool available) {
        if (!available) {
            // No fetch will follow, so the flag is set at once and the game goes on with the
            // values it has.
            SystemVariable::cloudServicesReady = true;
            return;
        }
        SetDefault();
        FetchDataAsync();
    });
}

// Has to run after OnCreate, because a setting without a registered default sends its field as it
// stands, cached value included. One with a registered default sends that instead:
// LEVEL_UNLOCK_ALL_SKINS sends 20 even when 35 is cached.
void RemoteConfig::SetDefault() {
    ApplyInterstitialTimes(m_interstitialTimes);

    platform::RemoteValues::Table defaults = {
        {KEY_MAP_SORT_ORDER, ""}, {KEY_SHOW_SPECIAL_SHOP, ""}, {KEY_LEVEL_TEST_LIST, ""}};
    for (const auto& [number, range] : NUMBERS) {
        defaults[number.key] = fmt::to_string(number.registered.value_or(*number.field));
    }
    // A bool is formatted as "true" or "false", which ParseBool can read back.
    for (const auto& flag : SWITCHES) defaults[flag.key] = fmt::to_string(flag.registered.value_or(*flag.field));
    Service().SetDefaults(std::move(defaults));
}

void RemoteConfig::FetchDataAsync() {
    Log::Debug("=========REMOTE CONFIG: FETCH DATA...");
    // The callback receives no outcome, so activation and parsing follow whenever the fetch
    // reports back.
    Service().Fetch([] {
        Log::Debug("=========REMOTE CONFIG: FETCH DATA COMPLETED");
        Service().Activate(ParseData);
    });
}

void RemoteConfig::ParseData() {
    Log::Debug("=========REMOTE CONFIG: PARSE DATA...");
    for (const auto& number : NUMBERS) Receive(number);
    for (const auto& flag : SWITCHES) Receive(flag);
    // These lists and the test levels are replaced outright at each parse and are not cached, so
    // they start empty on every launch.
    mapSortOrder = ReceiveList(KEY_MAP_SORT_ORDER);
    levelsSpecialShop = ReceiveList(KEY_SHOW_SPECIAL_SHOP);
    testLevels = ReceiveTestLevels();

    // Text that fails to parse is not cached, so it cannot displace the last usable table in the
    // store.
    if (const std::string times = Service().Value(KEY_TIME_DELAY_SHOW_INTER); ApplyInterstitialTimes(times)) {
        m_interstitialTimes = times;
        platform::Prefs().SetString(KEY_TIME_DELAY_SHOW_INTER, times);
    }
    Log::Debug("=========REMOTE CONFIG: PARSE DATA SUCCESS");
    // Set last, so that code waiting for the flag finds the fields already updated.
    SystemVariable::cloudServicesReady = true;
}

}  // namespace grove
