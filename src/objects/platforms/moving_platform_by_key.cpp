/*
 * Moves a body from node to node in physics steps, steered by key events. OnTrigger picks the
 * target and its wait, and OnPhysicsStep first lets the wait run out, then moves in a straight
 * line and decides on arrival whether to go on. m_started gates both, so stopping also freezes the
 * wait.
 */
#include "objects/platforms/moving_platform_by_key.h"

#include "engine/physics/body.h"
#include "level/game_controller.h"
#include "objects/common/key_colors.h"

namespace grove {
namespace {

constexpr float SPEED_UNIT = 0.1f;
constexpr float NEAR_ENOUGH = 0.1f;

}  // namespace

GROVE_COMPONENT(MovingPlatformByKey);

void MovingPlatformByKey::Describe(Fields& fields) {
    NodePlatform::Describe(fields);
    fields.Add("keys", keys);
    fields.Add("m_station", m_station);
}

void MovingPlatformByKey::OnBuild() {
    NodePlatform::OnBuild();
    RefuseIf(!Get<Body>(), "it needs a Body on its node");
    RefuseIf(keys.size() != localNodes.size(), "keys needs one entry for each node");
    RefuseIf(waitTimes.size() < localNodes.size(), "waitTimes needs an entry for each node");
    // A node counts as reached within 0.1 on either side, a zone 0.2 wide. A step shorter than
    // that cannot jump across it.
    RefuseIf(speed * SPEED_UNIT * Time::STEP >= 2 * NEAR_ENOUGH, "at that speed it would step over its nodes");
}

void MovingPlatformByKey::OnCreate() {
    // The base class fills m_worldNode, which MarkStations reads.
    NodePlatform::OnCreate();
    m_rigibody = Get<Body>();
    GameController::triggerEvent.Add(this, &MovingPlatformByKey::OnTrigger);
    if (m_station) MarkStations();
}

void MovingPlatformByKey::MarkStations() const {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i].empty()) PaintKey(Instantiate(m_station, m_worldNode[i], GetNode().Parent()), keys[i]);
    }
}

void MovingPlatformByKey::OnStart() {
    m_current = 0;
    m_next = m_worldNode.size() > 1 ? 1 : 0;
    m_waitTime = waitTimes.front();
    m_started = platformType == MovingPlatformType::PingPong;
}

void MovingPlatformByKey::ResetPlatform() {
    GetNode().SetPosition(m_worldNode.front());
    OnStart();
}

void MovingPlatformByKey::MoveForward() {
    std::swap(m_current, m_next);
    m_started = true;
}

void MovingPlatformByKey::OnTrigger(const std::string& key, bool state) {
    // If two nodes share a key, the first is taken. An event with a false state changes nothing.
    const auto found = std::ranges::find(keys, key);
    if (!state || found == keys.end()) return;
    m_next = static_cast<size_t>(found - keys.begin());
    m_started = true;
    m_waitTime = waitTimes[m_next];
}

void MovingPlatformByKey::OnPhysicsStep() {
    // m_current stays 0 until the platform is turned round, so the first node's key makes both
    // equal and stops it here.
    if (!m_started || m_current == m_next) return;
    if (m_waitTime > 0) {
        m_waitTime -= Time::STEP;
        return;
    }
    const Vec2 way = m_worldNode[m_next] - Position();
    if (way.Length() < NEAR_ENOUGH) {
        // With keys "", "a", "", "b", sending "a" leads to node 1, on to node 2, and halts there
        // because node 3 has a key. Nodes passed on the way add no wait.
        m_started = m_next + 1 < keys.size() && keys[m_next + 1].empty();
        if (m_started) ++m_next;
    }
    // `way` still points to the node just reached, so the arrival step finishes the old leg.
    m_velocity = way.Normalized() * (speed * Time::STEP * m_slowSpeedRatio);
    m_rigibody->MovePosition(Position() + m_velocity * SPEED_UNIT);
}

}  // namespace grove
