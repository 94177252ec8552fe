/*
 * Writes preference files, good and bad, opens them with Preferences and checks both the values
 * read and what is left on disk. Setters change only the values in memory until Flush writes them
 * out, so tests reopen the path with a second object to see what was really saved. Contents that
 * cannot be parsed are moved aside under a ".damaged" name and the game starts afresh, while a
 * path that cannot be read at all is left untouched.
 */
#include "platform/preferences.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace grove::platform {
namespace {

// The order of the fields matters: `path` is made from `dir`, which must exist first. The log is
// captured from the start of each test, so messages from opening a file can be checked as well.
class PreferencesTest : public testing::Test {
protected:
    const TempDir dir;
    const std::string path = dir.File("prefs.json");
    Log::Capture log;
};

TEST_F(PreferencesTest, OnlyFlushedValuesLastAndUnknownKeysAreKept) {
    ReplaceFile(path, R"({"from-a-newer-game": [1, {"a": true}]})");
    Preferences prefs(path);
    prefs.SetInt("coins", -7);
    prefs.SetFloat("magnet", 0.1f);
    prefs.SetString("name", "B\"ò\n");
    ASSERT_TRUE(prefs.Flush());
    // Not flushed, so the reopened file must still say -7.
    prefs.SetInt("coins", 8);

    const Preferences reopened(path);
    EXPECT_EQ(reopened.GetInt("coins"), -7);
    EXPECT_EQ(reopened.GetFloat("magnet"), 0.1f);
    EXPECT_EQ(reopened.GetString("name"), "B\"ò\n");
    EXPECT_NE(reopened.ToJson().find(R"("from-a-newer-game":[1,{"a":true}])"), std::string::npos);
}

TEST_F(PreferencesTest, TheFileIsReadableByItsOwnerAlone) {
    namespace fs = std::filesystem;
    ReplaceFile(path, "{}");
    // Starts with a file open to everyone, so the flush has to narrow the rights and not just keep
    // those it finds.
    fs::permissions(path, fs::perms::all);
    Preferences prefs(path);
    prefs.SetString("leader_board_user", R"({"user_id":"secret"})");
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(PreferencesTest, AValueOfAnotherKindReadsAsTheFallback) {
    Preferences prefs;
    // The last two are whole numbers too large for an int. Cut to 32 bits, 4294967297 would pass
    // as 1 and 18446744073709551615 as -1, instead of giving the fallback 3.
    for (const char* json : {"\"12\"", "1.5", "null", "[]", "4294967297", "18446744073709551615"}) {
        ASSERT_TRUE(prefs.SetJson("coins", json));
        EXPECT_EQ(prefs.GetInt("coins", 3), 3) << json;
    }
    EXPECT_EQ(prefs.GetString("coins", "none"), "none");
    EXPECT_NE(log.text.find("coins"), std::string::npos);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUnderItsOwnName) {
    // The first text lacks its closing brace; the second is valid JSON but a list, where an object
    // is needed.
    for (const char* damaged : {R"({"coins": 5)", "[1]"}) {
        ReplaceFile(path, damaged);
        Preferences prefs(path);
        EXPECT_FALSE(prefs.Has("coins"));
        prefs.SetInt("coins", 1);
        EXPECT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(ReadWholeFile(path + ".damaged"), R"({"coins": 5)");
    // The second damaged file gets a number, so that it does not overwrite the first.
    EXPECT_EQ(ReadWholeFile(path + ".damaged-2"), "[1]");
    EXPECT_EQ(Preferences(path).GetInt("coins"), 1);
}

TEST_F(PreferencesTest, ANumberPastWhatAnyReaderHoldsCostsOnlyItsOwnKey) {
    // 400 digits are beyond a double, which ends near 1.8e308.
    const std::string huge(400, '9');
    ReplaceFile(path, R"({"user-coin": 1e400, "user-heart": -1E+400, "key-quantity": )" + huge +
                          R"(, "skin": 1e400, "text": "1e400 \"2e999\"", "small": 1e-400, "map-level": 5,)"
                          R"( "from-a-newer-game": [-)" +
                          huge + R"(, {"a": 1.5e999}]})");
    Preferences prefs(path);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    EXPECT_EQ(prefs.GetInt("map-level"), 5);
    EXPECT_EQ(prefs.GetIntWithin("user-coin", 0, 0, 999), 999);
    // A number too large to hold still has a sign, so it goes to the nearer limit: -1E+400 becomes
    // 0, not the fallback 7. Without limits to go by, as with "skin" below, the fallback is used.
    EXPECT_EQ(prefs.GetIntWithin("user-heart", 7, 0, 999), 0);
    EXPECT_EQ(prefs.GetIntWithin("key-quantity", 0, 0, 999), 999);
    EXPECT_EQ(prefs.GetInt("skin", 1), 1);
    EXPECT_EQ(prefs.GetFloat("skin", 2), 2);
    // Digits inside a text are not numbers and must come through unchanged.
    EXPECT_EQ(prefs.GetString("text"), R"(1e400 "2e999")");
    // Too small is not too large: 1e-400 rounds to 0 and counts as a value, so the fallback 3 is
    // not used.
    EXPECT_EQ(prefs.GetFloat("small", 3), 0);
    EXPECT_NE(log.text.find(path + " holds numbers too large to read"), std::string::npos) << log.text;

    prefs.SetInt("hearts", 1);
    ASSERT_TRUE(prefs.Flush());
    const Preferences reopened(path);
    EXPECT_EQ(reopened.GetIntWithin("user-coin", 0, 0, 999), 999);
    // Keys the game does not know are kept too, with their oversized numbers brought down to the
    // largest double, which later readers can hold.
    EXPECT_NE(reopened.ToJson().find(R"("from-a-newer-game":[-1.7976931348623157e+308,{"a":1.7976931348623157e+308}])"),
              std::string::npos)
        << reopened.ToJson();
}

TEST_F(PreferencesTest, AFileThatDoesNotParseIsDamagedWhateverNumbersItHolds) {
    // A missing brace, a leading zero and a point without digits after it: none of these is JSON,
    // and the handling of oversized numbers must not make them pass.
    for (const char* damaged : {R"({"coins": 1e400)", R"({"coins": 01e400})", R"({"coins": 1.e400})"}) {
        ReplaceFile(path, damaged);
        const Preferences prefs(path);
        EXPECT_FALSE(prefs.Has("coins")) << damaged;
    }
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-3"));
}

// Tests run as root, who reads a file of any mode or owner, so a folder in its place stands for one out of reach.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsLeftAloneAndNothingIsWritten) {
    namespace fs = std::filesystem;
    // Opening a folder as a file fails for root too. The file inside it shows later whether the
    // folder was replaced or emptied.
    fs::create_directory(path);
    ReplaceFile(path + "/progress", "kept");
    Preferences prefs(path);
    prefs.SetInt("coins", 1);
    prefs.Flush();

    EXPECT_EQ(ReadWholeFile(path + "/progress"), "kept");
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    EXPECT_FALSE(fs::exists(path + ".new"));
    EXPECT_EQ(prefs.GetInt("coins"), 1) << "the game goes on";
    EXPECT_NE(
        log.text.find(path + " cannot be read (Is a directory); it is left as it is, and this game will not be saved"),
        std::string::npos)
        << log.text;
}

TEST_F(PreferencesTest, AFileThatNestsWithoutEndIsDamagedButBracketsInATextAreNot) {
    // 200,000 levels are enough to exhaust the stack of a parser that calls itself for each one.
    const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
    for (const bool quoted : {false, true}) {
        // The quoted text begins with an escaped quote. Whoever counts brackets has to skip that
        // escape, or the text would seem to end there and its brackets would count as nesting.
        ReplaceFile(path, R"({"coins": 5, "nest": )" + (quoted ? R"("\")" + nest + '"' : nest) + "}");
        Preferences prefs(path);
        // Only the quoted form is a valid file whose coins survive; the other is set aside, and
        // saving works again in both cases.
        EXPECT_EQ(prefs.Has("coins"), quoted);
        prefs.SetInt("hearts", 1);
        EXPECT_TRUE(prefs.Flush());
    }
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWholeAndTheNextFlushTriesAgain) {
    Preferences prefs(path);
    prefs.SetInt("coins", 1);
    ASSERT_TRUE(prefs.Flush());
    prefs.SetInt("coins", 2);
    prefs.SetString("ballast", std::string(2'000'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The limit of 1,000,000 bytes lies below the 2,000,000 of ballast, so the write fails
    // partway. The hard limit stays as it was, because an ordinary process could not raise it
    // again.
    const rlimit full{1'000'000, usual.rlim_max};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error
    // that Flush can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool flushed = prefs.Flush();
    // Lifted before the checks, so that a test report written to a file is not cut short by the
    // same limit.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(flushed);
    EXPECT_NE(log.text.find(path), std::string::npos);
    // The failed flush must not have touched the saved file, while the newer value stays in
    // memory.
    EXPECT_EQ(Preferences(path).GetInt("coins"), 1);
    EXPECT_EQ(prefs.GetInt("coins"), 2);
    // Nothing was set since the failure, so the flush has to remember by itself that there are
    // values left to write.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(Preferences(path).GetInt("coins"), 2);
}

}  // namespace
}  // namespace grove::platform
