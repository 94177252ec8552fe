/*
 * Wraps prefabs one by one in a small prefab that gives them a value they cannot work with, and
 * expects verification to refuse it with an error that names the culprit. The rows of one table
 * drive a single loop, which builds the JSON, adds it to the library, plans it and then verifies
 * it. Planning has to succeed first, so that the refusal is known to come from the verification
 * step.
 */
#include "game/game_fixture.h"

namespace grove {
namespace {

TEST_F(GameTest, PackingRefusesAnObjectWhoseValuesCannotWorkAndNamesTheValue) {
    const struct {
        const char* prefab;
        const char* set;
        // A piece of the refusal's text, mostly the field itself. The cart and flax rows match a
        // word of the message instead, "rail" and "wide".
        const char* named;
    } CASES[] = {
        {"gear", R"("m_time": 0)", "m_time"},
        {"elevator", R"("m_height": 1.1)", "m_height"},
        {"elevator", R"("m_time": 0)", "m_time"},
        {"elevator-path", R"("m_moveTime": 0)", "m_moveTime"},
        {"island", R"("m_moveTime": 0)", "m_moveTime"},
        {"platform", R"("speed": 0)", "speed"},
        {"platform", R"("path": [[0, 0], [4, 0], [4, 4]], "waitTimes": [1])", "waitTimes"},
        {"platform-loop", R"("path": [[0, 0], [4, 0]], "waitTimes": [1])", "waitTimes"},
        {"platform-keyed", R"("path": [[0, 0], [4, 0]], "keys": [""])", "keys"},
        {"platform-keyed", R"("path": [[0, 0], [4, 0]], "keys": ["", "red"], "waitTimes": [0])", "waitTimes"},
        {"platform-keyed", R"("path": [[0, 0], [4, 0]], "keys": ["", "red"], "speed": 150)", "speed"},
        {"cart", R"("end": [2, 0])", "rail"},
        {"mirror", R"("m_key": "red", "m_startAngle": 45, "m_maxAngle": 45)", "m_maxAngle"},
        {"mirror", R"("m_key": "red", "m_rotateSpeed": 0)", "m_rotateSpeed"},
        {"door", R"("m_time": 0)", "m_time"},
        {"turnstile", R"("m_speed": 0)", "m_speed"},
        {"water", R"("m_animSpeed": 0)", "m_animSpeed"},
        {"saw", R"("m_moveTime": 0)", "m_moveTime"},
        {"mace", R"("m_timeMove": 0)", "m_timeMove"},
        {"flax", R"("m_width": 0.1)", "wide"},
        {"spider", R"("m_moveTime": 0)", "m_moveTime"},
        {"chili", R"("m_bulletSpeed": 0)", "m_bulletSpeed"},
    };
    Play("level level-test-carriers");
    int count = 0;
    for (const auto& [prefab, set, named] : CASES) {
        // Doubled braces come out single, so the first row gives {"prefab": "objects/gear", "set":
        // {"m_time": 0}}.
        const std::string json = fmt::format(R"({{"prefab": "objects/{}", "set": {{{}}}}})", prefab, set);
        SCOPED_TRACE(json);
        // The running number keeps the names apart, since several rows change the same prefab.
        const Prefab bad = Library::Add("case-" + std::to_string(++count), json);
        ASSERT_NO_THROW(bad.Plan());
        try {
            Library::Verify(bad);
            // This records the failure and goes on, so one accepted row does not hide the rows
            // after it.
            ADD_FAILURE() << "it was accepted";
        } catch (const ContentError& refusal) {
            EXPECT_TRUE(std::string_view(refusal.what()).find(named) != std::string_view::npos) << refusal.what();
        }
    }
}

}  // namespace
}  // namespace grove
