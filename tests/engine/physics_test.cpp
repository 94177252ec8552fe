/*
 * Places crates, platforms and triggers in small worlds under a gravity of 40 and checks where
 * bodies settle, which contacts they report and what casts find. Ground, Crate and Platform build
 * the common pieces with the node at the surface or the feet, so resting heights can be read
 * straight off positions. ContactLog turns callbacks into a string, which shows their order and
 * any repeats. Physics runs 50 steps a second whatever the frame rate, so a frame may have no step
 * or several.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>

#include "engine/engine_fixture.h"
#include "engine/physics/hinge_joint.h"
#include "engine/tween/tween.h"

namespace grove {
namespace {

/// Writes a letter for each entry and exit: capitals for collisions.
class ContactLog final : public Component {
public:
    std::string log;
    int stays = 0;
    // Does nothing by default, as calling an empty std::function would throw.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    void OnTriggerEnter(Collider& other) override {
        // Written before the callback runs, since a callback may destroy this node.
        log += 'e';
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { log += 'x'; }
    void OnCollisionEnter(const Collision&) override { log += 'E'; }
    void OnCollisionExit(const Collision&) override { log += 'X'; }
};

class EveryStep final : public Component {
public:
    // Must be set before the next physics step, which calls it unchecked.
    std::function<void()> action;

private:
    void OnPhysicsStep() override { action(); }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        Physics::Configure(*ParseJson(R"({"gravity": [0, -40], "layers": ["default", "ground", "player"]})"));
    }

    Node& Ground() {
        return Build(R"({"layer": "ground", "OutlineCollider": {"outlines": [[[-50,0], [50,0], [50,-5], [-50,-5]]]}})");
    }
    /// An upright unit box whose node is at its feet.
    Body& Crate(Vec2 at, float mass = 1, Node* parent = nullptr) {
        return *Build(fmt::format(R"({{"at": [{}, {}], "layer": "player", "BoxCollider": {{"offset": [0, 0.5]}},
                                      "Body": {{"mass": {}, "freezeRotation": true}}}})",
                                  at.x, at.y, mass),
                      parent)
                    .Get<Body>();
    }
    Node& Platform() {
        // The box is 0.4 high with its middle 0.2 below the node, so its top is at the node's
        // height.
        return Build(R"({"Body": {"type": "Kinematic"}, "BoxCollider": {"size": [6, 0.4], "offset": [0, -0.2]}})");
    }
};

TEST_F(PhysicsTest, FourHundredKilosStandStillOnEightyOnEight) {
    Ground();
    Crate({0, 0.05f}, 8);
    Crate({0.1f, 1.1f}, 80);
    const Body& top = Crate({0.2f, 2.3f}, 400);
    RunSeconds(1);
    const Vec2 settled = top.Position();
    // Two crates of height 1 lie beneath; the rest is small gaps at the contacts.
    EXPECT_NEAR(settled.y, 2.04f, 0.03f);
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        ASSERT_LT(Distance(top.Position(), settled), 0.002f);
    }
}

TEST_F(PhysicsTest, RidersKeepTheirPlaceOnATweenedPlatformThroughReversals) {
    for (const int hz : {30, 60, 120}) {
        for (const bool parented : {false, true}) {
            SCOPED_TRACE(fmt::format("{} Hz, parented {}", hz, parented));
            Node& platform = Platform();
            Body& rider = Crate({1, 0.015f}, 8, parented ? &platform : nullptr);
            Body& upper = Crate({1, 1.03f}, 80);
            const ContactLog& contacts = rider.GetNode().Add<ContactLog>();
            RunSeconds(1, hz);
            // From (0, 0) to (3, 4) in a second is 5 units a second, and the three seconds watched
            // include the reversals.
            Tweens::Move(platform, {3, 4}, 1).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopKind::Yoyo);
            for (int frame = 0; frame < 3 * hz; ++frame) {
                RunFrames(1, hz);
                const Vec2 drawn = platform.DrawTransform().origin;
                // If the parent and the contact both carried a parented rider, this offset would
                // drift.
                ASSERT_LT(Distance(rider.GetNode().DrawTransform().origin - drawn, {1, 0.015f}), 0.01f);
                ASSERT_LT(Distance(upper.GetNode().DrawTransform().origin - drawn, {1, 1.03f}), 0.015f);
                // The platform's speed of 5 must not appear in the rider's own velocity.
                ASSERT_LT(rider.Velocity().Length(), 0.1f);
            }
            // One entry for the platform and one for the upper crate; a rider that lifted off at a
            // reversal would add an exit.
            EXPECT_EQ(contacts.log, "EE");
            for (Node* node : {&platform, &rider.GetNode(), &upper.GetNode()}) node->Destroy();
            RunFrames(1);
        }
    }
}

TEST_F(PhysicsTest, MovePositionCarriesAChildOnceAndIsDrawnSmoothly) {
    Node& platform = Platform();
    const Body& rider = Crate({1, 0.015f}, 8, &platform);
    RunSeconds(0.2);
    // 0.06 a step at 50 steps a second makes 3 units a second.
    platform.Add<EveryStep>().action = [&] { platform.Get<Body>()->MovePosition(platform.Position() + Vec2{0.06f}); };
    RunSeconds(0.2);
    for (int frame = 0; frame < 60; ++frame) {
        const float before = rider.GetNode().DrawTransform().origin.x;
        RunFrames(1, 120);
        // At 120 frames a second more than half of the frames have no step, yet each must show a
        // move of 3 / 120 = 0.025, so the drawn place has to run smoothly between steps.
        ASSERT_NEAR(rider.GetNode().DrawTransform().origin.x - before, 3.f / 120, 1e-3f);
    }
    EXPECT_NEAR(rider.GetNode().LocalPosition().x, 1, 1e-3f);
}

TEST_F(PhysicsTest, ASlidingDoorPushesASleepingBody) {
    Ground();
    const Body& crate = Crate({0, 0.02f});
    Node& door = Build(R"({"at": [-3, 1], "Body": {"type": "Kinematic"}, "BoxCollider": {"size": [1, 2]}})");
    RunSeconds(2);
    Tweens::MoveX(door, 2, 1);
    RunSeconds(2);
    // The door's middle stops at 2 and its right side at 2.5, and half a crate further is 3.
    EXPECT_NEAR(crate.Position().x, 3, 0.05f);
}

TEST_F(PhysicsTest, MirroringAndResizingCauseNoExit) {
    Ground();
    Build(R"({"BoxCollider": {"size": [4, 4], "trigger": true}})");
    Node& node = Crate({0, 0.015f}).GetNode();
    const ContactLog& contacts = node.Add<ContactLog>();
    node.Get<BoxCollider>()->SetOffset({0.2f, 0.5f});
    for (int turn = 0; turn < 20; ++turn) {
        node.SetLocalScale({turn % 2 ? -1.f : 1.f, 1});
        node.Get<BoxCollider>()->SetSize({1 + 0.01f * turn, 1});
        RunFrames(1, 50);
    }
    EXPECT_EQ(contacts.log, "Ee");
    // At 50 frames a second each frame has one step, so 20 frames give 20 stays, with the step of
    // entry included.
    EXPECT_EQ(contacts.stays, 20);
    // The last turn, 19, is odd, so the node ends up mirrored and its offset of 0.2 points left.
    EXPECT_NEAR(node.Get<Collider>()->Bounds().Centre().x, -0.2f, 1e-3f);

    // A scale of zero leaves no shape to touch, which ends both contacts.
    node.SetLocalScale(0);
    RunFrames(1, 50);
    EXPECT_EQ(contacts.log, "EeXx");
}

TEST_F(PhysicsTest, ATriggerReportsEveryWayOfLeaving) {
    const std::pair<const char*, std::function<void(Node&)>> ways[] = {
        {"disabled", [](Node& node) { node.Get<Collider>()->SetEnabled(false); }},
        {"deactivated", [](Node& node) { node.SetActive(false); }},
        {"destroyed", [](Node& node) { node.Destroy(); }},
        {"moved",
         [](Node& node) {
             node.SetPosition({20, 1});
         }},
        {"not simulated", [](Node& node) { node.Get<Body>()->SetSimulated(false); }},
    };
    Ground();
    for (const auto& [way, leave] : ways) {
        Node& zone = Build(R"({"at": [-4, 1], "CircleCollider": {"trigger": true, "radius": 0.7}})");
        const ContactLog& contacts = zone.Add<ContactLog>();
        // Held as a Ref because one of the ways destroys the crate; the Ref then tests false and
        // the clean-up below passes over it.
        const Ref<Node> crate = Crate({0, 0.02f}).GetNode();
        RunSeconds(1);
        // The zone moves onto a crate that has been resting, so the entry can't depend on the
        // crate moving.
        Tweens::MoveX(zone, 0, 0.5f);
        RunSeconds(1);
        leave(*crate);
        RunSeconds(0.1);
        EXPECT_EQ(contacts.log, "ex") << way;
        zone.Destroy();
        if (crate) crate->Destroy();
    }
}

TEST_F(PhysicsTest, ContactsSurviveDestructionFromTheirOwnCallback) {
    Ground();
    Node& bullet = Build(R"({"at": [0, 2], "Body": {"type": "Kinematic"},
                             "children": [{"name": "tip", "CircleCollider": {"trigger": true}}]})");
    int hits = 0;
    // The log is on the body's node and the trigger on its child, so the body's node hears of its
    // child's contacts. Both sides are destroyed inside the callback, and a cast made there still
    // finds something.
    bullet.Add<ContactLog>().onEnter = [&](Collider& other) {
        ++hits;
        other.GetNode().Destroy();
        bullet.SetActive(false);
        bullet.Destroy();
        EXPECT_TRUE(Physics::CastRay({0, 5}, {0, -1}, 10, LayerMask::All()));
    };
    bullet.Get<Body>()->SetVelocity({0, -5});
    RunSeconds(1);
    EXPECT_EQ(hits, 1);
    // The same ray now finds nothing, as the destruction has taken effect since the callback.
    EXPECT_FALSE(Physics::CastRay({0, 5}, {0, -1}, 10, LayerMask::All()));
}

TEST_F(PhysicsTest, CastsSeeMovesAtOnceAndIncludeWhatTheyStartIn) {
    Node& ground = Ground();
    Node& zone = Build(R"({"at": [30, 3], "CircleCollider": {"trigger": true}})");
    const Body& crate = Crate({0, 1});
    RunFrames(1, 120);
    // No frame runs between this move and the cast, so the cast itself has to take in the new
    // place.
    zone.SetPosition({0, 3});

    const Physics::Hits hits = Physics::CastBox(Rect::Around({0, 3.4f}, {0.5f, 0.5f}), {0, -1}, 9, LayerMask::All());
    ASSERT_EQ(hits.Size(), 3u);
    EXPECT_EQ(&hits[0].collider->GetNode(), &zone);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider->GetBody(), &crate);
    // The cast box starts with its bottom at 3.4 - 0.25 = 3.15 and the crate's top is at 2.
    EXPECT_NEAR(hits[1].distance, 1.15f, 0.01f);
    EXPECT_LT(Distance(hits[2].point, {0, 0}), 0.01f);

    const LayerMask terrain = LayerMask::Of({"ground"});
    for (const float bottom : {0.f, -0.1f}) {
        // Swept sideways while touching the ground or sunk 0.1 into it, the box reports the
        // surface beneath: the normal points up and the point is midway between 4 and 6.
        const Physics::Hits touching = Physics::CastBox({{4, bottom}, {6, 1}}, {1, 0}, 0.1f, terrain);
        ASSERT_EQ(touching.Size(), 1u);
        EXPECT_LT(Distance(touching[0].normal, {0, 1}), 1e-3f);
        EXPECT_NEAR(touching[0].point.x, 5, 0.01f);
    }
    // A gap of 0.015 is enough to pass along the ground without a hit.
    EXPECT_TRUE(Physics::CastBox({{4, 0.015f}, {6, 1}}, {1, 0}, 5, terrain).IsEmpty());
    EXPECT_FALSE(Physics::OverlapBox(Rect::Around({0, -2}, {1, 1}), terrain).IsEmpty());
    const auto ray = Physics::CastRay({0, 9}, {0, -1}, Physics::UNLIMITED, terrain);
    ASSERT_TRUE(ray);
    EXPECT_EQ(&ray->collider->GetNode(), &ground);
    EXPECT_NEAR(ray->distance, 9, 1e-3f);
}

TEST_F(PhysicsTest, AHoleInTerrainIsEmptyAndHasAFloor) {
    // The second outline lies inside the first and cuts a hole out of it, whose floor at y = 0
    // catches the crate.
    Build(R"({"OutlineCollider": {"outlines": [[[-9,-9], [9,-9], [9,9], [-9,9]], [[-3,0], [3,0], [3,5], [-3,5]]]}})");
    EXPECT_TRUE(Physics::OverlapBox(Rect::Around({0, 2}, {1, 1}), LayerMask::All()).IsEmpty());
    const Body& crate = Crate({0, 2});
    RunSeconds(1);
    EXPECT_NEAR(crate.Position().y, 0, 0.02f);
}

TEST_F(PhysicsTest, NothingSnagsOnTheSeamsBetweenBoxes) {
    // The tops of the boxes form a floor at 0. In 20 seconds at 4.37 the crate covers about 87
    // units and as many seams, still short of the end. It has no friction, so a loss of speed
    // would come from a seam.
    for (int x = 0; x < 100; ++x) Build(fmt::format(R"({{"at": [{}, -0.5], "BoxCollider": {{}}}})", x));
    Body& crate = Crate({0, 0.015f});
    crate.SetFriction(0);
    crate.SetVelocity({4.37f, 0});
    RunSeconds(20);
    EXPECT_NEAR(crate.Velocity().x, 4.37f, 1e-3f);
    EXPECT_NEAR(crate.Position().y, 0.015f, 0.01f);
}

TEST_F(PhysicsTest, AOneWayPlatformHoldsOnlyWhatGetsAboveIt) {
    Ground();
    Build(R"({"at": [0, 2], "BoxCollider": {"size": [4, 0.4]}, "OneWayPlatform": {}})");
    Body& crate = Crate({0, 0.02f});
    // A jump rises by speed² / 80. At 12 that is 1.8, below the platform's top at 2.2, so the
    // crate falls back; at 16 it is 3.2, and it lands. After a jump at 40 it comes down at about
    // 0.8 a step, twice the platform's thickness, and still has to be caught.
    for (const auto& [speed, restsAt] : {std::pair(12.f, 0.f), {16.f, 2.2f}, {40.f, 2.2f}}) {
        crate.SetVelocity({0, speed});
        RunSeconds(3);
        EXPECT_NEAR(crate.Position().y, restsAt, 0.03f) << speed;
    }
}

TEST_F(PhysicsTest, LayersAndPairsCanBeSwitchedWhileBodiesOverlapOrSleep) {
    const Node& ground = Ground();
    Body& lower = Crate({0, 0.02f});
    const Body& upper = Crate({0.8f, 1.04f});
    const int player = Layers::Index("player");
    RunSeconds(2);
    // The upper crate rests on the lower one and both have had time to fall asleep. It must still
    // drop to the ground, where the two then overlap.
    Physics::IgnoreLayers(player, player);
    RunSeconds(2);
    EXPECT_NEAR(upper.Position().y, 0, 0.02f);
    Physics::IgnoreLayers(player, player, false);
    RunSeconds(1);
    EXPECT_GT(upper.Position().x - lower.Position().x, 0.99f);

    // Lets go of this pair alone: the lower crate falls through the ground while the upper one
    // stays on it.
    Physics::IgnorePair(*ground.Get<Collider>(), *lower.Get<Collider>());
    RunSeconds(1);
    EXPECT_LT(lower.Position().y, -5);
    EXPECT_NEAR(upper.Position().y, 0, 0.02f);
}

TEST_F(PhysicsTest, FrozenAxesHoldAgainstGravityAndMoveWithTheNode) {
    Body& crate = Crate({0, 5});
    crate.SetConstraints(FREEZE_ALL);
    crate.SetVelocity({3, 0});
    RunSeconds(0.5);
    // Frozen axes hold against gravity and velocity, but code may still place the node.
    crate.GetNode().SetPosition({2, 6});
    RunSeconds(0.5);
    EXPECT_LT(Distance(crate.Position(), {2, 6}), 0.01f);
    // Only x is free now: 2 + 3 × 1 = 5. The tolerance of 0.07 leaves room for one step of 0.06.
    crate.SetConstraints({.y = true, .rotation = true});
    crate.SetVelocity({3, 0});
    RunSeconds(1);
    EXPECT_LT(Distance(crate.Position(), {5, 6}), 0.07f);
}

TEST_F(PhysicsTest, EffectorsPushAndFloat) {
    Build(R"({"BoxCollider": {"size": [4, 20], "trigger": true}, "BuoyancyEffector": {"density": 4, "drag": 8}})");
    Build(R"({"at": [10, 0], "BoxCollider": {"size": [4, 20], "trigger": true}, "AreaEffector": {"force": 100}})");
    Build(R"({"at": [20, 0], "CircleCollider": {"radius": 3, "trigger": true}, "PointEffector": {"force": 200}})");
    // Mass 2 on an area of 1 is half the fluid's density of 4, so the crate floats half under,
    // with its feet at -0.5.
    const Body& floating = Crate({0, 1}, 2);
    // A force of 100 on mass 2 gives 50 upward against a gravity of 40, so it rises.
    const Body& blown = Crate({10, 0}, 2);
    const Body& repelled = Crate({21, 0}, 2);
    RunSeconds(0.5);
    EXPECT_GT(blown.Position().y, 0.5f);
    EXPECT_GT(repelled.Position().x, 24);
    RunSeconds(5);
    EXPECT_NEAR(floating.Position().y, -0.5f, 0.03f);
}

TEST_F(PhysicsTest, AHingeSwingsBetweenItsLimitsAndCanBeTurnedByCode) {
    Node& stick = Build(R"({"at": [3, 1], "angle": 42, "Body": {}, "HingeJoint": {"useLimits": true, "limits": [0, 80]},
                            "BoxCollider": {"size": [0.2, 2], "offset": [0, 1]}})");
    RunSeconds(1);
    // The limits count clockwise from the angle the stick was built at. At 42 it leans left and
    // would fall further that way, but it is already at limit 0.
    EXPECT_NEAR(stick.Angle(), 42, 2.5f);
    stick.SetAngle(350);
    RunSeconds(2);
    // From 350, which is -10, it leans right and falls to limit 80: 42 - 80 = -38, or 322.
    EXPECT_NEAR(Repeat(stick.Angle(), 360), 322, 2.5f);
    EXPECT_LT(Distance(stick.Position(), {3, 1}), 0.01f);

    stick.Get<Body>()->Remove();
    RunSeconds(0.1);
    EXPECT_EQ(stick.Get<Collider>()->GetBody(), nullptr);
    // The collider stays in the world without its body and can still be found.
    EXPECT_FALSE(Physics::OverlapBox(stick.Get<Collider>()->Bounds(), LayerMask::All()).IsEmpty());
}

}  // namespace
}  // namespace grove
