#pragma once

#include "objects/common/hero_list.h"

namespace grove {

class WorldSprite;

/// A cart on a level rail. Its riders cannot walk: left and right drive it, and a jump gets them off.
class ObjectCarTruckle final : public Component {
public:
    /// How much of the rail the cart itself takes up.
    static constexpr float LENGTH = 2.3f;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnAfterUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void StopListening();
    void Steer(float direction);

    Ref<Node> m_truckle;
    Ref<WorldSprite> m_line;  ///< As wide as the rail is long.
    Ref<Node> m_wheelLeft;
    Ref<Node> m_wheelRight;

    Vec2 m_startPos;
    Vec2 m_target;
    float m_lastPosX = 0;  ///< Before this frame's glide.
    HeroList m_players;
};

}  // namespace grove
