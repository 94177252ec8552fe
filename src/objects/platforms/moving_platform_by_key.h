#pragma once

#include "objects/platforms/node_platform.h"

namespace grove {

class Body;

/// Goes straight to the node whose key is sent, on through the nodes without a key, and halts before the next that
/// has one. `speed` is in tenths of a unit a second. Of the three kinds only `PingPong` sets out by itself.
class MovingPlatformByKey final : public NodePlatform {
public:
    void Describe(Fields& fields) override;

    void StartMoving() { m_started = true; }
    void StopMoving() { m_started = false; }
    void ResetPlatform();
    /// Both turn it round.
    void MoveForward();
    void MoveBackward() { MoveForward(); }
    void UpdateVelocity(float ratio) { m_slowSpeedRatio = ratio; }
    /// Ten times the move of the last step.
    Vec2 velocity() const { return m_velocity; }

    std::vector<std::string> keys{""};  ///< One for each node. That of the first only halts the platform.

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void MarkStations() const;
    void OnTrigger(const std::string& key, bool state);

    Prefab m_station;  ///< Put at each keyed node, in the key's colour.

    Ref<Body> m_rigibody;
    size_t m_current = 0;
    size_t m_next = 0;
    float m_waitTime = -1;
    Vec2 m_velocity;
    bool m_started = false;
    float m_slowSpeedRatio = 1;
};

}  // namespace grove
