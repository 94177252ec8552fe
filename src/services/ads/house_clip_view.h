#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace grove {

class Image;
class Label;
class Rig;

/// The countdown and the close button of the house clip.
class HouseClipView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Begin(float seconds, bool rewarded);
    void CloseVideoOnclick();

private:
    void OnUpdate() override;

    Ref<Label> m_secondsLeft;
    Ref<Image> m_ring;
    Ref<Node> m_rewardHint;

    float m_seconds = 1;
    double m_endTime = 0;
};

/// One actor of the house clip: how it comes to the place where the prefab has it, and what it does there. It goes
/// by the real clock rather than by tweens, which a scene change under the clip would kill.
class HouseClipCue final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override;
    void OnStart() override;
    void OnUpdate() override;

    float m_delay = 0;
    float m_seconds = 0.5f;
    Ease m_ease = Ease::OutQuad;
    Vec2 m_from;            ///< Relative to its place.
    float m_hop = 0;        ///< Height of the arc on the way.
    float m_fromScale = 1;  ///< Relative to its scale.
    float m_spin = 0;       ///< Degrees a second, all the time.
    float m_sway = 0;       ///< Degrees to either side, once it has arrived.
    Ref<Rig> m_rig;         ///< Lands, and plays `m_arrivalClip`, when it has arrived.
    std::string m_arrivalClip;

    double m_startTime = 0;
    Vec2 m_scale;
    Vec2 m_shift;  ///< How far from its place it stands now. Layout may move the place.
    bool m_arrived = false;
};

}  // namespace grove
