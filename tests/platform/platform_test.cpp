/*
 * Starts the platform on a simulated host and checks its timing, settings, remote values and the
 * files it leaves behind. Start sets up the state that Get returns, Pump moves time on by the
 * seconds given and runs the callbacks that are due, and Stop ends a run so that its files can be
 * looked at. Tests that change the time zone or the file mask of the process put it back for those
 * that follow.
 */
#include "platform/platform.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/desktop/event_journal.h"
#include "platform/files.h"
#include "platform/remote_values.h"
#include "support/raw_server.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

namespace grove::platform {
namespace {

TEST(Platform, CallbacksArriveOnALaterFrameInOrder) {
    Start({}, Host::Simulated);
    std::string calls;
    Post([&] { calls += "late "; }, 1);
    Post([&] {
        calls += "first ";
        // Posted from within a callback, it waits for the next Pump even though it has no delay,
        // so a callback that posts itself again cannot hold up a frame forever.
        Post([&] { calls += "nested "; });
    });
    Post([&] { calls += "second "; });
    EXPECT_EQ(calls, "");

    Pump(0.4);
    EXPECT_EQ(calls, "first second ");
    Pump(0.4);
    EXPECT_EQ(calls, "first second nested ");
    // The delay of 1 s is over only now: after three frames of 0.4 s the time is 1.2 s, after two
    // it was 0.8 s.
    Pump(0.4);
    EXPECT_EQ(calls, "first second nested late ");
}

TEST(Platform, ASetClockMovesOnlyWithTheFrames) {
    Start({}, Host::Simulated);
    Get().clock.Set(1000);
    Pump(0.25);
    // A quarter has an exact binary form, so the sum can be compared without a tolerance.
    EXPECT_EQ(Now(), 1000.25);
}

TEST(Platform, TheLocalTimeOfAMomentKeepsTheSummerTimeOfThatMoment) {
    const char* zone = std::getenv("TZ");
    // Copied, because the text that getenv points to may change with the setenv below.
    const std::string before = zone ? zone : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const Clock clock;
    // Both moments are asked of the same clock, so an offset taken from today's date would fail
    // one of them: Berlin is one hour ahead of UTC in winter and two in summer.
    EXPECT_EQ(clock.UtcOffset(1'704'067'200), 3600) << "2024-01-01";
    EXPECT_EQ(clock.UtcOffset(1'719'792'000), 7200) << "2024-07-01";
    // A zone that was not set before is removed again, since an empty TZ does not mean the same as
    // none.
    zone ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(Settings, BadEntriesAreReportedAndTheRestIsUsed) {
    const TempDir dir;
    // One good entry, one of the wrong type and one with an unknown name.
    ReplaceFile(dir.File("settings.json"), R"({"deviceKind": "android", "storeUrl": 7, "colour": 1})");
    const Log::Capture log;
    Start(Settings::Load(dir.Path()), Host::Simulated);

    EXPECT_EQ(Get().device->kind, DeviceKind::Android);
    EXPECT_EQ(Get().settings.storeUrl, Settings{}.storeUrl);
    EXPECT_NE(log.text.find("storeUrl"), std::string::npos);
    EXPECT_NE(log.text.find("colour"), std::string::npos);
    Stop();
}

TEST(Settings, ALeaderboardAddressMayEndInASlash) {
    const TempDir dir;
    ReplaceFile(dir.File("settings.json"), R"({"leaderboardUrl": "http://127.0.0.1:8080//"})");
    EXPECT_EQ(Settings::Load(dir.Path()).leaderboardUrl, "http://127.0.0.1:8080");
}

TEST(RemoteValues, ComeFromAUrlAndAnErrorReplyIsNotUsed) {
    // With status 200 the fetched 90 replaces the default; with 500 the same body is ignored and
    // 120 stays.
    for (const auto& [status, expected] : {std::pair{200, "90"}, std::pair{500, "120"}}) {
        const RawServer server(RawServer::Reply(R"({"TIME_LEVEL": 90})", status));
        Start({.remoteValues = server.Url()}, Host::Simulated);
        RemoteValues& values = *Get().remoteValues;
        values.SetDefaults({{"TIME_LEVEL", "120"}});
        bool activated = false;
        // Activate is called once the fetch has ended, and its callback has to come after the
        // error reply too, or the wait below would fail.
        values.Fetch([&] { values.Activate([&] { activated = true; }); });

        ASSERT_TRUE(StepUntil([] { Pump(0); }, [&] { return activated; }));
        EXPECT_EQ(values.Value("TIME_LEVEL"), expected);
    }
}

TEST(Platform, ThePlayersFilesAreTheirsAloneAndNoLinkIsWrittenThrough) {
    namespace fs = std::filesystem;
    constexpr fs::perms OWNER_READ_WRITE = fs::perms::owner_read | fs::perms::owner_write;
    const TempDir dir;
    const std::string data = dir.File("made/for/the/player/");
    // A folder that was there already is the player's to set.
    constexpr fs::perms SHARED = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    fs::permissions(dir.Path(), SHARED);
    // With no mask, the modes found below are those the game asks for itself and owe nothing to
    // the settings of whoever runs the tests.
    const mode_t usual = umask(0);
    Start(Settings::Load(data), Host::Simulated);
    Get().preferences.SetInt("coins", 1);
    Get().preferences.Flush();
    Get().journal->Write("cloud", "FIRST");
    Stop();
    umask(usual);
    for (const char* made : {"made", "made/for", "made/for/the", "made/for/the/player"})
        EXPECT_EQ(fs::status(dir.File(made)).permissions(), fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(dir.Path()).permissions(), SHARED);
    EXPECT_EQ(fs::status(data + "prefs.json").permissions(), OWNER_READ_WRITE);
    EXPECT_EQ(fs::status(data + "analytics.jsonl").permissions(), OWNER_READ_WRITE);

    // Someone else who may write into the folder plants links where the game writes.
    ReplaceFile(dir.File("theirs"), "untouched");
    // A link cannot be created under a name that is taken, so the journal of the first run has to
    // go.
    fs::remove(data + "analytics.jsonl");
    for (const char* name : {"prefs.json.new", "analytics.jsonl"}) fs::create_symlink(dir.File("theirs"), data + name);
    Start(Settings::Load(data), Host::Simulated);
    Get().preferences.SetInt("coins", 2);
    // The flush has to succeed despite the link lying at the name of its temporary file.
    EXPECT_TRUE(Get().preferences.Flush());
    Get().journal->Write("cloud", "SECOND");
    Stop();
    EXPECT_EQ(ReadWholeFile(dir.File("theirs")), "untouched");
    // Had the link been used as the new file and renamed into place, prefs.json would now be a
    // link itself.
    EXPECT_FALSE(fs::is_symlink(data + "prefs.json"));
    EXPECT_EQ(Preferences(data + "prefs.json").GetInt("coins"), 2);
}

}  // namespace
}  // namespace grove::platform
