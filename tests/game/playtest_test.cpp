/*
 * Checks that the script language reports unmet expectations and commands it cannot carry out as
 * playtest::Failure.
 */
#include "game/game_fixture.h"

namespace grove {

TEST_F(GameTest, AScriptFailsOnWhatDoesNotHold) {
    // An unquoted # starts a comment, while the quoted one is part of the value.
    Play("pref map-level 14\nexpect prefs.map-level == 14 # stored\nexpect prefs lacks \"#\"");
    for (const char* line : {"expect prefs.map-level < 14", "expect texts has \"READY\"", "expect modle.health != 1",
                             "tap PlayOnclick", "wait 1", "wait soon", "down Q W", "jump-the-queue"}) {
        EXPECT_THROW(Play(line), playtest::Failure) << line;
    }
}

}  // namespace grove
