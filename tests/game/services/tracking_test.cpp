/*
 * Calls the tracking functions directly and compares what reaches the journal, first as a list of
 * service and event names, then as the exact text of the file with its parameters. The platform is
 * powered on but the services prefab is not launched, as the functions write to the journal
 * without it. Order matters in both comparisons.
 */
#include "engine/base/files.h"
#include "game/services/services_fixture.h"
#include "platform/ad_mediation.h"
#include "services/tracking_manager.h"

namespace grove {
namespace {

using namespace TrackingManager;
using Tracking = ServicesTest;

// The rows lie around the limits. A finished level has its own cloud name at 50 but not at 51,
// where the social event stops too, while attribution names 20 and no longer 50. For the start of
// a level the cloud limit lies between 101 and 102, and for a finished adventure between 10 and
// 11. Game analytics gets the numbered name of a finished level even at 51.
TEST_F(Tracking, OnlyEarlyLevelsGetANameOfTheirOwn) {
    const std::tuple<void (*)(int), int, std::string> cases[] = {
        {StartLevel, 101,
         "cloud LEVEL_START_101, cloud LEVEL_START, attribution LEVEL_START, game-analytics LEVEL_START"},
        {StartLevel, 102, "cloud LEVEL_START, attribution LEVEL_START, game-analytics LEVEL_START"},
        {CompleteLevel, 20,
         "cloud COMPLETE_LEVEL_20, social COMPLETE_LEVEL, cloud COMPLETE_LEVEL, attribution COMPLETE_LEVEL_20, "
         "attribution COMPLETE_LEVEL, game-analytics COMPLETE_LEVEL_20"},
        {CompleteLevel, 50,
         "cloud COMPLETE_LEVEL_50, social COMPLETE_LEVEL, cloud COMPLETE_LEVEL, attribution COMPLETE_LEVEL, "
         "game-analytics COMPLETE_LEVEL_50"},
        {CompleteLevel, 51, "cloud COMPLETE_LEVEL, attribution COMPLETE_LEVEL, game-analytics COMPLETE_LEVEL_51"},
        {StartLevelAdventure, 11, "cloud LEVEL_RUN_START, attribution LEVEL_RUN_START, game-analytics LEVEL_RUN_START"},
        {CompleteLevelAdventure, 10,
         "cloud LEVEL_RUN_COMPLETE_10, social COMPLETE_LEVEL, cloud LEVEL_RUN_COMPLETE, attribution "
         "LEVEL_RUN_COMPLETE_10, attribution LEVEL_RUN_COMPLETE"},
        {CompleteLevelAdventure, 11, "cloud LEVEL_RUN_COMPLETE, attribution LEVEL_RUN_COMPLETE"},
        {ReviveLevel, 3, "cloud WATCH_AD_REVIVE_LEVEL, attribution WATCH_AD_REVIVE, game-analytics WATCH_AD_REVIVE"},
        {WatchAdSkinCombo, 7,
         "cloud WATCH_AD_SKIN_COMBO, cloud DETAIL_AD_SKIN_COMBO_7, attribution WATCH_ADS_SKIN_COMBO, game-analytics "
         "WATCH_ADS_SKIN_COMBO"},
    };
    PowerOn();
    for (const auto& [report, number, expected] : cases) {
        // Emptied for each row, because all the rows share one run.
        m_events.clear();
        report(number);
        EXPECT_EQ(fmt::to_string(fmt::join(m_events, ", ")), expected);
    }
    // Only the last event is compared here, the one for game analytics.
    DetailAdsTrySkins(12, PlayerType::Chick);
    EXPECT_EQ(m_events.back(), "game-analytics DETAIL_AD_TRY_SKIN_CHICK_12");
}

TEST_F(Tracking, EachBackendGetsItsOwnFormOfTheParameters) {
    PowerOn();
    // The skin number stays a number for the cloud and becomes text for the other two.
    UnlockSkin(4, PlayerType::Pig);
    CompleteLevelAdventure(2);
    // A null impression adds no line to the file.
    AdsImpression(nullptr);
    // The empty braces stand in the place of the revenue. It comes out as 0.0 in the cloud events
    // and as the text 0 in the attribution parameters, and the currency is filled in as USD.
    const platform::AdImpression withoutRevenue{"net", "unit", "inst", {}, "exact", "VN", "shop", "cpm"};
    AdsImpression(&withoutRevenue);

    // clang-format off
    EXPECT_EQ(ReadWholeFile(m_folder.File("analytics.jsonl")).value(),
R"json({"service":"cloud","event":"UNLOCK_SKIN","parameters":{"skin":4,"player_type":"Pig"}}
{"service":"attribution","event":"UNLOCK_SKIN","parameters":{"skin":"4","player_type":"Pig"}}
{"service":"game-analytics","event":"UNLOCK_SKIN","parameters":{"skin":"4","player_type":"Pig"}}
{"service":"cloud","event":"LEVEL_RUN_COMPLETE_2","parameters":{}}
{"service":"social","event":"COMPLETE_LEVEL","parameters":{"level":2}}
{"service":"cloud","event":"LEVEL_RUN_COMPLETE","parameters":{"game_level":2}}
{"service":"attribution","event":"LEVEL_RUN_COMPLETE_2","parameters":{}}
{"service":"attribution","event":"LEVEL_RUN_COMPLETE","parameters":{"game_level":"2"}}
{"service":"cloud","event":"ad_impression","parameters":{"ad_platform":"GroveHouse","ad_source":"net","ad_unit_name":"unit","ad_format":"inst","currency":"USD","value":0.0,"precision":"exact"}}
{"service":"cloud","event":"ad_impression_tovu","parameters":{"currency":"USD","value":0.0}}
{"service":"attribution","event":"ad_impression","parameters":{"ad_platform":"GroveHouse","ad_source":"net","ad_unit_name":"unit","ad_format":"inst","currency":"USD","value":"0","precision":"exact"}}
{"service":"attribution","event":"(ad revenue)","parameters":{"network":"grovehouse","mediation":"custom","revenue":0.0,"currency":"USD","country":"VN","ad_unit":"unit","ad_type":"net","placement":"shop","ecpm_payload":"cpm"}}
)json");
    // clang-format on
}

}  // namespace
}  // namespace grove
