/*
 * Runs the playtest program as a separate process and judges it by its exit status, output and
 * log. Each test has a temporary directory, in which the script, any prepared game files and both
 * output streams are kept. Run writes the script, starts the program there through the shell and
 * reads the results back. Together the tests cover repeatable runs, how failures are reported,
 * damaged or unreachable data, and going on after a kill.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "engine/base/files.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace grove {
namespace {

class PlaytestProgram : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string log;
    };

    /// `arguments` end in "script", or in "- < script".
    Outcome Run(std::string_view arguments, const std::string& script) const {
        // Files that a test prepares must be in the directory before Run is called; this adds the
        // script beside them.
        platform::ReplaceFile(dir.File("script"), script);
        // The graphics driver leaks.
        const std::string command = fmt::format("cd {} && ASAN_OPTIONS=detect_leaks=0 '{}' {} > output 2> log",
                                                dir.Path(), platform::BesideProgram("playtest"), arguments);
        const int status = std::system(command.c_str());
        // WEXITSTATUS means something only after a normal exit. Anything else becomes -1, which
        // matches neither the 0 nor the 1 that the tests expect.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(dir.File("output")).value(),
                ReadWholeFile(dir.File("log")).value()};
    }

    const TempDir dir;
};

TEST_F(PlaytestProgram, TheSameSeedGivesTheSameRunWithOrWithoutPictures) {
    // Puts `look` and a state report after each step, so two runs can be compared at six points.
    // An empty `look` leaves a blank line.
    const auto play = [this](int seed, std::string_view look) {
        std::string script = "pref map-level 4\nlaunch\nuntil playing\n";
        for (const char* step : {"press Space", "go home", "go level", "solve", "wait 3", "monkey 30"}) {
            script += fmt::format("{}\n{}\nstate\n", step, look);
        }
        const Outcome outcome = Run(fmt::format("--seed {} --hz 30 --size 640x360 script", seed), script);
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        return outcome.output;
    };
    const std::string run = play(5, "");
    // Makes sure that there is a real report to compare, as two empty outputs would be equal too.
    EXPECT_NE(run.find("user_id"), std::string::npos);
    EXPECT_EQ(play(5, "shot picture.png"), run);
    // If another seed gave the same output, the equality above would prove nothing.
    EXPECT_NE(play(6, ""), run);
}

TEST_F(PlaytestProgram, AFailureEndsAScriptButNotAConversation) {
    const std::string script = "launch\n# a comment\nexpect scene == \"home\"\nstate scene\n";
    const Outcome fromFile = Run("script", script);
    EXPECT_EQ(fromFile.status, 1);
    EXPECT_EQ(fromFile.output, "");
    // The comment counts as a line, which makes the failing one the third.
    EXPECT_EQ(fromFile.log, "script:3: expect scene == \"home\": scene is \"loading\"\n");

    const Outcome conversation = Run("--verbose - < script", script);
    EXPECT_EQ(conversation.status, 0);
    // Four lines get four replies, the comment included, and the state after the error is still
    // answered.
    EXPECT_EQ(conversation.output, "ok\nok\nerror scene is \"loading\"\nok \"loading\"\n");
}

TEST_F(PlaytestProgram, FindsNoWayWhereThereIsNone) {
    // With no way to the level, "go level" has to give up with an error rather than search on.
    const Outcome outcome =
        Run("--hz 10 script", "pref map-level 2\nremote SHOW_NO_INTERNET true\noffline\nlaunch\ngo level\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.log.find("no way on"), std::string::npos) << outcome.log;
}

// A hero that walks into the gate's yard waits there, as a player would, so a level that is only a walk is won.
TEST_F(PlaytestProgram, ARushThatWinsFails) {
    const std::string arguments = fmt::format("--assets '{}' --hz 30 script", platform::BesideProgram("test-assets"));
    const Outcome outcome =
        Run(arguments, "pref user-heart 99\nlevel level-test-walk\nuntil playing\nrush 60 10 0 Q W E\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.log.find("the level was won"), std::string::npos) << outcome.log;
}

TEST_F(PlaytestProgram, RemoteValuesThatNestWithoutEndAreNotUsed) {
    // Deep enough to exhaust the stack of a parser that calls itself for each bracket.
    const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
    for (const char* file : {"remote.json", "remote-values.json"}) {
        platform::ReplaceFile(dir.File(file), R"({"TIME_LEVEL": )" + nest + "}");
    }
    // Names one of the two nested files as the source of the remote values; the other lies in the
    // data directory under its own name.
    platform::ReplaceFile(dir.File("settings.json"), R"({"remoteValues": "remote.json"})");
    const Outcome outcome = Run("--data-dir . script", "launch\nuntil playing\nexpect prefs.TIME_LEVEL == 120\n");
    EXPECT_EQ(outcome.status, 0) << outcome.log;
}

TEST_F(PlaytestProgram, ASaveOutOfReachIsPlayedWithoutAndLeftAlone) {
    // A directory in the save's place can be neither read nor written as a file. The file inside
    // it shows afterwards whether anything was cleared away.
    std::filesystem::create_directory(dir.File("prefs.json"));
    platform::ReplaceFile(dir.File("prefs.json/progress"), "kept");
    // A stored 3 is loaded as level 4, and solving that level gives 5, so play goes on in memory.
    const Outcome outcome = Run("--data-dir . script", "pref map-level 3\nlaunch\nsolve\nexpect model.mapLevel == 5\n");
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    EXPECT_NE(outcome.log.find("this game will not be saved"), std::string::npos) << outcome.log;
    EXPECT_EQ(ReadWholeFile(dir.File("prefs.json/progress")), "kept");
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json.damaged")));
}

TEST_F(PlaytestProgram, AKillEndsTheRunAtOnceAndTheNextPlaysOnTheSameFiles) {
    // The second life sets no level of its own, so its 4 has to come from the files that the
    // killed run left.
    const std::string life = "remote FORCE_PLAY_BEGIN false\nlaunch\nuntil scene home\nstate model.mapLevel\n";
    const Outcome outcome = Run("script", "pref map-level 3\n" + life + "kill\n" + life);
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    EXPECT_EQ(outcome.output, "4\n4\n");  // as stored, and as found by the next run
    EXPECT_EQ(outcome.log.find("crashed"), std::string::npos) << outcome.log;
}

}  // namespace
}  // namespace grove
