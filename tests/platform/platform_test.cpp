#include "platform/platform.h"

#include "engine/base/log.h"
#include "platform/files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace grove::platform {
namespace {

TEST(Platform, CallbacksArriveOnALaterFrameInOrder) {
    Start({}, Host::Simulated);
    std::string calls;
    Post([&] { calls += "late "; }, 1);
    Post([&] {
        calls += "first ";
        Post([&] { calls += "nested "; });
    });
    Post([&] { calls += "second "; });
    EXPECT_EQ(calls, "");

    Pump(0.4);
    EXPECT_EQ(calls, "first second ");
    Pump(0.4);
    EXPECT_EQ(calls, "first second nested ");
    Pump(0.4);
    EXPECT_EQ(calls, "first second nested late ");
}

TEST(Platform, ASetClockMovesOnlyWithTheFrames) {
    Start({}, Host::Simulated);
    Get().clock.Set(1000);
    Pump(0.25);
    EXPECT_EQ(Now(), 1000.25);
}

TEST(Settings, BadEntriesAreReportedAndTheRestIsUsed) {
    const TempDir dir;
    ReplaceFile(dir.File("settings.json"), R"({"deviceKind": "android", "storeUrl": 7, "colour": 1})");
    const Log::Capture log;
    Start(Settings::Load(dir.Path()), Host::Simulated);

    EXPECT_EQ(Get().device->kind, DeviceKind::Android);
    EXPECT_EQ(Get().settings.storeUrl, Settings{}.storeUrl);
    EXPECT_NE(log.text.find("storeUrl"), std::string::npos);
    EXPECT_NE(log.text.find("colour"), std::string::npos);
    Stop();
}

}  // namespace
}  // namespace grove::platform
