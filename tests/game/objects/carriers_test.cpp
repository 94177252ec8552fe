/*
 * Checks that heroes and a crate keep their place on whatever carries them, and that carriers keep
 * their times and stops. The shared fixture loads one level and gives the cow control, so a test
 * can place riders by level coordinates at once. The ride tests take their cases from a table of
 * carriers crossed with frame rates: riders are set down, left to settle, and the carrier is then
 * sent to and fro. The other tests trigger or steer a single carrier and measure where it is after
 * a scripted wait.
 */
#include "core/main_model.h"
#include "game/objects/staging.h"
#include "level/game_controller.h"

namespace grove {
namespace {

using namespace staging;

// Several carriers have a child called "deck", so the search is confined to the named carrier.
Node& DeckOf(std::string_view carrier) {
    return Named("deck", Named(carrier));
}

Player& Cow() {
    return Hero(PlayerType::Cow);
}

Node& Chick() {
    return Hero(PlayerType::Chick).GetNode();
}

class CarriersTest : public GameTest {
protected:
    // The level is already playing when a derived fixture's members are initialised, which lets
    // them look up nodes by name.
    explicit CarriersTest(int hz = 60) : GameTest(hz) { Play("level level-test-carriers\nuntil playing\nhero cow"); }
};

// Riding

struct Carrier {
    const char* name;
    const char* deck;
    Vec2 seat;  ///< Where the cow stands, on the deck.
    /// Sends it one way or the other. Null for those that go by themselves.
    void (*drive)(playtest::Session&, bool forth);
    float slack = 0.02f;  ///< How far a rider may be seen to shift. More for those that tilt or swing.
};

void PrintTo(const Carrier& carrier, std::ostream* out) {
    *out << carrier.name;
}

// One call serves all the carriers that answer to a key, so the table needs no key of its own. The
// last pair works differently: either key is sent as true, and the direction lies in which of the
// two it is.
void SendEveryKey(playtest::Session&, bool forth) {
    for (const char* key : {"red", "red-2", "blue", "jade", "violet"}) GameController::DoTrigger(key, forth);
    GameController::DoTrigger(forth ? "gold" : "orange", true);
}

// The opposite key is let go first, so the two are not held together. The new key stays down after
// the call, and a test that needs the cow to stand must release it.
void SteerCart(playtest::Session& session, bool forth) {
    session.Run(forth ? "up Left" : "up Right");
    session.Run(forth ? "down Right" : "down Left");
}

// The weight on the other side changes instead of the cow's, so the seesaw tips while its riders
// do nothing.
void TipSeesaw(playtest::Session&, bool forth) {
    Named("counterweight").Get<Body>()->SetMass(forth ? 800 : 100);
}

void PushSwing(playtest::Session&, bool forth) {
    DeckOf("swing").Get<Body>()->AddImpulse({forth ? 400.f : -400.f, 0});
}

const Carrier CARRIERS[] = {
    {"elevator", "floor", {-2.6f, 0}, SendEveryKey}, {"lowerer", "floor", {-2.1f, 0}, SendEveryKey},
    {"path", "deck", {-0.6f, 0}, SendEveryKey},      {"lift", "deck", {-0.6f, 0}, SendEveryKey},
    {"shuttle", "deck", {-0.6f, 0}, nullptr},        {"circuit", "deck", {-0.6f, 0}, nullptr},
    {"keyed", "deck", {-0.6f, 0}, SendEveryKey},     {"island", "deck", {-0.6f, 0}, nullptr},
    {"cart", "deck", {-0.7f, 0.9f}, SteerCart},      {"gondola", "deck", {-0.6f, 0}, SendEveryKey},
    {"swing", "deck", {-0.6f, 0}, PushSwing},        {"seesaw", "deck", {-2.2f, 0.45f}, TipSeesaw, 0.35f},
};

/// The cow stands on the carrier, with the chick on its back and a crate beside it.
class RideTest : public CarriersTest, public testing::WithParamInterface<std::tuple<Carrier, int>> {
protected:
    // Everything is set down slightly above its support and drops onto it: the cow 0.05 over the
    // seat, the chick 1.9 over it to land on the cow's back, the crate 1.7 to the right. The wait
    // lets them come to rest before a test takes its first measurement.
    RideTest() : CarriersTest(std::get<int>(GetParam())) {
        const Vec2 seat = deck->ToWorld(carrier.seat);
        Cow().GetNode().SetPosition(seat + Vec2{0, 0.05f});
        Chick().SetPosition(seat + Vec2{0, 1.9f});
        Named("cargo").SetPosition(seat + Vec2{1.7f, 0.05f});
        session.Wait(1.5);
    }

    void Drive(bool forth) {
        if (carrier.drive) carrier.drive(session, forth);
    }
    /// On what it stands on, as both are drawn.
    Vec2 PlaceOf(const Node& rider) const {
        const Node& support = &rider == &Chick() ? Cow().GetNode() : *deck;
        return support.DrawTransform().Inverse().Point(rider.DrawTransform().origin);
    }

    // Must stay declared before the deck, whose initialiser reads the names from it.
    const Carrier carrier = std::get<Carrier>(GetParam());
    // A Ref rather than a plain reference, because the restart test waits for it to become empty
    // when the level is torn down.
    const Ref<Node> deck = Named(carrier.deck, Named(carrier.name));
};

TEST_P(RideTest, RidersKeepTheirPlaceAndTheirJump) {
    const int hz = session.Settings().hz;
    struct Rider {
        const Node& node;
        Vec2 first, last;
        float slide = 0;
        float jitter = 0;  ///< The largest shift from one frame to the next.
    };
    std::vector<Rider> riders;
    for (const Node* node : {&Cow().GetNode(), &Chick(), &Named("cargo")}) {
        riders.push_back({*node, PlaceOf(*node), PlaceOf(*node)});
    }

    // Starts as a single point and grows to hold each place the cow has been, so its diagonal
    // tells how far the ride went. Without that check a carrier that stood still would pass.
    Rect ground{Cow().Position(), Cow().Position()};
    int framesWithoutJump = 0;
    bool forth = false;
    // It is turned round on the way, and also at each end.
    for (const double seconds : {1.0, 0.5, 3.0, 3.0, 0.4}) {
        // The direction flips before each stretch: forth for 1 second, back for 0.5, forth for 3,
        // and so on. The short stretches turn the carrier midway; the long ones give it time to
        // reach an end.
        Drive(forth = !forth);
        for (int frame = 0; frame < seconds * hz; ++frame) {
            session.Frame();
            ground = ground.Including(Cow().Position());
            framesWithoutJump += !Cow().controller().CanJump();
            for (Rider& rider : riders) {
                const Vec2 place = PlaceOf(rider.node);
                rider.slide = std::max(rider.slide, Distance(place, rider.first));
                // The exchange stores the new place and hands back the previous one, so this
                // compares neighbouring frames, while the slide above compares with the start. A
                // slow drift shows up in the slide, a tremble in the jitter.
                rider.jitter = std::max(rider.jitter, Distance(place, std::exchange(rider.last, place)));
            }
        }
    }
    EXPECT_GT(ground.Size().Length(), 0.5f) << "the carrier hardly moved";
    EXPECT_EQ(framesWithoutJump, 0);
    for (const Rider& rider : riders) {
        EXPECT_LT(rider.slide, carrier.slack) << rider.node.name;
        // The bound for one frame is a quarter of the whole: 0.005 at the default slack, 0.0875
        // for the seesaw.
        EXPECT_LT(rider.jitter, carrier.slack / 4) << rider.node.name;
    }

    const float takeOff = Cow().Position().y;
    Play("press Space\nwait 0.3");
    EXPECT_GT(Cow().Position().y - takeOff, 2);
    // In the air the cow must be back under its usual parent, no longer under the deck.
    EXPECT_EQ(Cow().GetNode().Parent(), Cow().parent.Get());
}

TEST_P(RideTest, DyingOrRestartingAboardIsSafe) {
    Drive(true);
    session.Wait(0.5);
    MainModel::totalHeart = 3;
    GameController::UpdateHealth(-1000, PlayerType::Cow);
    ASSERT_TRUE(Cow().dead);
    // For the cart, driving forth left Right held down. It is released here so that the revived
    // cow does not set off by itself.
    Play("up Right\nuntil state heroes.cow.dead == false\nwait 1.5\nhero cow");
    EXPECT_EQ(Cow().GetNode().Parent(), Cow().parent.Get());
    EXPECT_EQ(Chick().Parent(), Cow().parent.Get());
    const float revivedAt = Cow().Position().x;
    Play("down Left\nwait 0.1\nup Left");
    EXPECT_LT(Cow().Position().x, revivedAt - 0.2f);

    // Back aboard for the second half: the level now ends while the cow may still be a child of
    // the deck. The frames played afterwards would bring out anything still pointing at the old
    // nodes.
    Cow().GetNode().SetPosition(deck->ToWorld(carrier.seat) + Vec2{0, 0.05f});
    Drive(false);
    session.Wait(0.5);
    GameController::RestartGame();
    session.Until("the level's end", [&] { return !deck; });
    Play("wait 1");
}

INSTANTIATE_TEST_SUITE_P(Each, RideTest, testing::Combine(testing::ValuesIn(CARRIERS), FRAME_RATES),
                         [](const auto& test) {
                             return fmt::format("{}_{}", std::get<Carrier>(test.param).name, std::get<int>(test.param));
                         });

class CarriersAtEachRate : public CarriersTest, public testing::WithParamInterface<int> {
protected:
    CarriersAtEachRate() : CarriersTest(GetParam()) {}
};

TEST_P(CarriersAtEachRate, AHeroWalksEvenlyOnWhatCarriesIt) {
    const Node& deck = DeckOf("island");
    Cow().GetNode().SetPosition(deck.ToWorld({-1.8f, 0.05f}));
    Play("wait 0.5\ndown Right\nwait 0.1");
    // Taken relative to the deck, so the island's own motion drops out and only the walk is left.
    const auto drawnX = [&] { return Cow().GetNode().DrawTransform().origin.x - deck.Position().x; };
    for (int frame = 0; frame < GetParam() / 3; ++frame) {
        const float before = drawnX();
        session.Frame();
        // Multiplying by the rate turns a step per frame into units a second: 0.1 at 60 Hz is 6.
        ASSERT_NEAR((drawnX() - before) * GetParam(), Cow().controller().MaxVelocity(), 0.3) << frame;
    }
}

TEST_P(CarriersAtEachRate, TheCartGlidesAlikeAndStaysOnItsRail) {
    const Node& cart = DeckOf("cart");
    const float start = cart.Position().x;
    Cow().GetNode().SetPosition({start - 3, 0});
    Play("wait 0.2\ndown Right\npress Space");
    session.Until(
        "the cow to board", [&] { return Cow().GetNode().Parent() == &cart; }, 2);
    Play("wait 1");
    // Still gliding here, hence the wide tolerance. The later checks allow 0.01, since the cart
    // must have stopped at an end of its rail although the key was held on.
    EXPECT_NEAR(cart.Position().x - start, 3.5, 0.2);
    // A blow does not give the rider its legs back.
    GameController::UpdateHealth(-20, PlayerType::Cow);
    Play("wait 4\nup Right");
    EXPECT_EQ(Cow().GetNode().Parent(), &cart);
    EXPECT_NEAR(cart.Position().x - start, 7.7, 0.01);
    Play("down Left\nwait 5\nup Left");
    EXPECT_NEAR(cart.Position().x, start, 0.01);
    Play("jump 82\nwalk 80");
    EXPECT_NEAR(cart.Position().x, start, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Hz, CarriersAtEachRate, FRAME_RATES);

// Timetables

TEST_F(CarriersTest, ALiftTurnedHalfWayIsBackInHalfTheTimeAndThenRests) {
    const Node& floor = Named("floor", Named("elevator"));
    const Node& gear = Named("gear", Named("elevator"));
    GameController::DoTrigger("red", false);
    GameController::DoTrigger("red", true);
    Play("wait 0.5");
    // Repeating the state must change nothing: after one second in all, the floor is expected at
    // 2.45, half of 4.9. The way back gets the same second plus 0.05 to spare.
    GameController::DoTrigger("red", true);
    Play("wait 0.5\nexpect sounds has \"object-elevator\"");
    EXPECT_NEAR(floor.Position().y, 4.9 / 2, 0.05);
    GameController::DoTrigger("red", false);
    Play("wait 1.05");
    EXPECT_NEAR(floor.Position().y, 0, 1e-4);
    const float angle = gear.Angle();
    Play("wait 0.1");
    EXPECT_EQ(gear.Angle(), angle);
}

TEST_F(CarriersTest, AShuttleWaitsTwiceItsFirstWaitAtHomeAndItsLastOnceAtTheFarEnd) {
    const Node& deck = DeckOf("shuttle");
    // Measures one whole stay. It first waits until the deck is away from the place, so a stay
    // already under way is not counted from its middle.
    const auto secondsAt = [&](Vec2 place) {
        const auto isThere = [&] { return Distance(deck.Position(), place) < 1e-3f; };
        session.Until("it to leave", std::not_fn(isThere));
        session.Until("it to arrive", isThere);
        const double arrival = Time::Now();
        session.Until("it to leave", std::not_fn(isThere));
        return Time::Now() - arrival;
    };
    EXPECT_NEAR(secondsAt({42, 1}), 0.5, 0.03);
    EXPECT_NEAR(secondsAt({45, 4}), 1, 0.03);
}

TEST_F(CarriersTest, AKeyedPlatformHaltsBeforeAKeyedNodeAndPassesTheOthers) {
    const struct {
        const char* key;
        bool state;
        Vec2 rest;
    } CALLS[] = {
        {"gold", false, {62, 1}}, {"orange", true, {63, 1}}, {"gold", true, {68, 4}}, {"orange", true, {63, 1}}};
    // The calls build on each other: each starts from where the one before came to rest.
    for (const auto& [key, state, rest] : CALLS) {
        GameController::DoTrigger(key, state);
        Play("wait 3");
        EXPECT_LT(Distance(DeckOf("keyed").Position(), rest), 0.1f) << key;
    }
}

TEST_F(CarriersTest, WhatCrossesFromOnePlatformToTheNextIsNotHandedBackToTheFirst) {
    Node& cargo = Named("cargo");
    const Node* home = cargo.Parent();
    Cow().GetNode().SetPosition({134, 1.05f});
    cargo.SetPosition({135.7f, 1.05f});
    // The crate starts ahead of the cow and is pushed over the gap, so the two are on different
    // platforms for a while.
    Play("wait 0.3\nwalk 136.5");
    EXPECT_EQ(cargo.Parent(), &DeckOf("right"));
    Play("walk 142\nuntil landed\nwait 0.5");
    EXPECT_EQ(cargo.Parent(), home);
    EXPECT_EQ(Cow().GetNode().Parent(), home);
}

}  // namespace
}  // namespace grove
