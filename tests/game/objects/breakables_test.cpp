/*
 * Bumps heroes into breakable things and reads from each thing's collider whether the way is open.
 * The things stay broken between bumps, so the order in which heroes try them matters. A second
 * test walks the cow through the level and counts the keys found.
 */
#include "core/main_model.h"
#include "game/objects/staging.h"
#include "level/game_controller.h"

namespace grove {
namespace {

using namespace staging;

class BreakablesTest : public GameTest {
protected:
    void SetUp() override { Play("level level-test-breakables\nuntil playing"); }

    /// Walks the hero into the thing from the left and back out, and answers whether that has opened the way.
    bool Bump(PlayerType hero, std::string_view name) {
        Node& thing = Named(name);
        Node& walker = Hero(hero).GetNode();
        const Vec2 home = walker.Position();
        walker.SetPosition(thing.Position() - Vec2{2.6f, 0});
        Play("hero " + walker.name + "\ndown Right\nwait 0.35\nup Right");
        // The hero goes home before the longer wait, so the thing finishes reacting with nobody
        // pressed against it.
        walker.SetPosition(home);
        Play("wait 1.5");
        return !thing.Get<Collider>()->IsLive();
    }
};

TEST_F(BreakablesTest, EachGivesWayOnlyToTheHeroesOnItsBadges) {
    using enum PlayerType;
    int panels = 0;
    GameController::onShowLuckyRewardEvent.Clear();  // The panel itself would take the input.
    GameController::onShowLuckyRewardEvent.Add(&Node::Create("listener"), [&](bool shown) { panels += shown; });

    const std::pair<const char*, PlayerType> lightestBreakers[] = {
        {"small", Pig}, {"big", Cow}, {"door", Cow}, {"lucky", Pig}};
    for (const auto& [name, breaker] : lightestBreakers) {
        for (const PlayerType hero : {Chick, Pig, Cow}) {
            // Broken things stay open, so the breaker has to come last. The test relies on
            // PlayerType ordering the cow below the pig and the pig below the chick: "small" is
            // then tried by the chick, which must fail, and the pig, while the cow is skipped.
            if (hero >= breaker) {
                EXPECT_EQ(Bump(hero, name), hero == breaker) << name << " and hero " << static_cast<int>(hero);
            }
        }
    }
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(Scenes::FindNode("door")->GetInChildren<Rig>()->Current().Name(), "pha-idle");
}

TEST_F(BreakablesTest, TheCowPloughsThroughAndFindsOneKeyInEachHaycock) {
    Put(PlayerType::Cow, {7.5f, 0});
    Put(PlayerType::Chick, {2, 0});
    Play("hero cow\nwalk 22\nwait 1\nwalk 7.5");
    EXPECT_EQ(MainModel::levelTreasureKeys, 2);
    Play("expect sounds has \"object-door-break\"");
}

}  // namespace
}  // namespace grove
