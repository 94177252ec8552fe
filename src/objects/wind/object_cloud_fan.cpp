/*
 * Turns the first touch by a hero into a single rise of the cloud, with a column of wind growing
 * under it. OnTriggerEnter calls Wake, which sets m_active against a second start and runs a tween
 * that drives the effector, the box, the cloud and the wind from one height. OnUpdate scrolls the
 * wind's picture from then on.
 */
#include "objects/wind/object_cloud_fan.h"

#include "engine/physics/effectors.h"
#include "engine/physics/physics.h"
#include "engine/render/world_sprite.h"
#include "objects/common/hero_contact.h"
#include "objects/common/sizing.h"
#include "objects/wind/updraught.h"

namespace grove {

GROVE_COMPONENT(ObjectCloudFan);

void ObjectCloudFan::Describe(Fields& fields) {
    fields.Add("m_height", m_height);
    fields.Add("m_timeMove", m_timeMove);
    fields.Require("boxColidder", boxColidder);
    fields.Require("m_effector", m_effector);
    fields.Require("m_wind", m_wind);
    fields.Require("cloud", cloud);
    fields.Add("m_uvAnimationRate", m_uvAnimationRate);
}

void ObjectCloudFan::OnBuild() {
    // The tween starts from the box's own height, so a smaller m_height would make the column
    // shrink.
    RefuseIf(m_height < boxColidder->Size().y, "m_height must not be less than the sleeping cloud's");
    RefuseIf(m_timeMove < 0, "m_timeMove must not be negative");
}

void ObjectCloudFan::Verify() {
    cloud->RequireClips({"sleep", "wake_up"});
}

void ObjectCloudFan::OnStart() {
    cloud->Play("sleep", true);
}

void ObjectCloudFan::OnTriggerEnter(Collider& other) {
    if (m_active || !IsHeroPart(other)) return;
    // Not by its body collider alone: one that drops in comes feet first.
    const auto* hero = other.BodyNode().Get<Player>();
    // The pairs are switched off before the column begins to grow, and nothing here switches them
    // on again.
    if (hero && hero->playerType != PlayerType::Chick) IgnoreCowAndPig();
    Wake();
}

void ObjectCloudFan::OnTriggerStay(Collider& other) {
    if (const Player* hero = HeroOf(other)) NoticeLiftOff(*hero);
}

void ObjectCloudFan::IgnoreCowAndPig() const {
    for (const PlayerType type : {PlayerType::Cow, PlayerType::Pig}) {
        const Player* hero = Player::Find(type);
        if (hero) hero->GetNode().ForEach<Collider>([&](Collider& part) { Physics::IgnorePair(part, *boxColidder); });
    }
}

void ObjectCloudFan::Wake() {
    m_active = true;
    cloud->Play("wake_up", true);

    const Vec2 asleep = boxColidder->Size();
    // Sizes and places are set from the captured start, not added up, so steps cannot build up an
    // error. With a sleeping height of 1, a height of 3 gives a box offset of 1.5, which keeps its
    // foot in place, lifts the cloud by 2, and sets the wind to 1, which its node doubles to 2.
    const auto grow = [this, asleep, bed = cloud->Position()](float height) {
        m_effector->SetSurfaceLevel(height);
        boxColidder->SetSize({asleep.x, height});
        boxColidder->SetOffset({boxColidder->Offset().x, height / 2});
        cloud->GetNode().SetPosition(bed + Vec2{0, height - asleep.y});
        SetHeight(*m_wind, height / 2 - 0.5f);
    };
    Tweens::Value(this, asleep.y, m_height, m_timeMove, grow).SetEase(Ease::Linear);
}

void ObjectCloudFan::OnUpdate() {
    if (!m_active) return;
    m_uvOffset -= m_uvAnimationRate * Time::Delta();
    // The picture repeats, and an offset that grew without bound would lose its fractions.
    m_uvOffset = {Repeat(m_uvOffset.x, 1), Repeat(m_uvOffset.y, 1)};
    m_wind->SetScroll(m_uvOffset);
}

}  // namespace grove
