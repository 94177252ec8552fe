#pragma once

#include "core/enums.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "objects/common/ref_list.h"

namespace grove {

class BoxCollider;
class WaterSheen;
class WorldSprite;

/// A strip of water that hurts one hero. A cold beam turns it to ice, and a hot one melts that again once no cold
/// beam is left. Its node is in the middle of its top, which is where the ice's top is.
class ObjectWater final : public Component {
public:
    void Describe(Fields& fields) override;

    void AddLaserHot(Node& projector);
    void RemoveLaserHot(Node& projector);
    void AddLaserCold(Node& projector);
    void RemoveLaserCold(Node& projector);

    bool IsFrozen() const { return m_isFreeze; }
    /// For laying out: water that is set frozen before it starts begins as ice.
    void SetFreeze(bool freeze) { m_isFreeze = freeze; }
    void UpdateNotice();
    void UpdateNoticeSprite();
    void UpdateWidth();

private:
    void OnBuild() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void Freeze();
    void LiftOutOfIce() const;
    void TryMelt();
    void Scroll();
    void ShowWidth(float width);

    Ref<WorldSprite> m_sprite;
    Ref<WaterSheen> m_sheen;
    Ref<WorldSprite> m_notice;
    Ref<BoxCollider> m_collider;
    Ref<WorldSprite> m_iceSprite;  ///< With a solid box on its node.
    std::vector<SpriteRef> m_noticeSprites;
    Prefab m_splash;
    Prefab m_frost;
    PlayerType m_notAllow = PlayerType::Chick;  ///< The hero it hurts.
    float m_width = 1;
    float m_depth = 1;
    float m_animSpeed = 1;  ///< Seconds in which the waves move on by one.
    float m_noticeHeight = 1;
    int m_healthReduce = 100;
    float m_force = 3000;  ///< Of the throw that goes with the hurt.
    bool m_isFreeze = false;

    RefList<Node> m_lasersHot;
    RefList<Node> m_lasersCold;
    Tween m_tweenAnim;
    Tween m_tweenResume;
};

}  // namespace grove
