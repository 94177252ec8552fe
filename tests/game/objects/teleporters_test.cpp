#include "game/objects/staging.h"

namespace grove {
namespace {

using namespace staging;

/// The blue pair stands at 12 and, on a ledge of 4.7, at 17. The one at 22 has no partner.
class TeleportersTest : public GameTest {
protected:
    void SetUp() override { Play("level level-test-teleporters\nuntil playing\nhero pig"); }
};

TEST_F(TeleportersTest, ItKeepsSpeedAndSizeAndOneWithoutAPartnerDoesNothing) {
    const Player& pig = Put(PlayerType::Pig, {14, 0});
    Play("down Left\nuntil hero y > 4\nup Left\nwait 0.5");
    EXPECT_EQ(std::abs(pig.GetNode().Scale().x), 1);
    EXPECT_EQ(pig.GetNode().Scale().y, 1);

    Put(PlayerType::Pig, {20, 0});
    Play("walk 25\nexpect heroes.pig.y < 0.1");

    Node& burr = Instantiate(Library::Get("objects/burr"), {12, 1.5f}, pig.parent);
    burr.Get<Body>()->SetVelocity({0, -8});
    Put(PlayerType::Pig, {30, 0});
    Play("wait 0.04");
    EXPECT_GT(burr.Position().y, 4);
    EXPECT_NEAR(burr.Get<Body>()->Velocity().x, 8, 1);
}

TEST_F(TeleportersTest, WhatHasNoBodyOfItsOwnOrIsOfAnotherKindIsNotSent) {
    // The body is the parent's, so that the teleporter senses this box, but has no speed to send it with.
    const Node& bodiless = *Build(R"({"at": [12, 1], "Body": {"type": "Kinematic"}, "children": [
        {"name": "box", "tag": "object-box", "ObjectBox": {"boxRigidbody": ".."}, "BoxCollider": {"trigger": true}}]})")
                                .FindChild("box");
    const Node& boulder = Build(R"({"prefab": "objects/boulder", "at": [12, 0]})");
    Play("wait 0.3");
    EXPECT_EQ(bodiless.Position(), (Vec2{12, 1}));
    EXPECT_NEAR(boulder.Position().x, 12, 0.1f);
}

TEST_F(TeleportersTest, OfSeveralReceiversTheLastGetsTheHeroAtItsFullSize) {
    Build(R"({"prefab": "objects/teleporter", "at": [25, 4.7], "set": {"m_privateKey": "blue"}})");
    const Player& pig = Put(PlayerType::Pig, {14, 0});
    Play("down Left\nuntil hero y > 4\nup Left\nwait 0.5");
    EXPECT_GT(pig.Position().x, 25);
    EXPECT_EQ(pig.GetNode().Scale().y, 1);
}

}  // namespace
}  // namespace grove
