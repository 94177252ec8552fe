#pragma once

#include "core/enums.h"
#include "engine/rig/rig.h"

namespace grove {

class HeroBadges;

/// Gives way to one bump of the right hero: it shudders a few times, and then its collider goes.
class Breakable : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual AllowType Breakers() const = 0;
    /// What follows the bump. Runs once.
    virtual Routine Break() = 0;

    /// Plays "hit" so many times over.
    Routine IStartXTurnAnimation(int count);
    /// Opens the way at once, and answers the clip that it has started.
    RigEntry Burst(std::string_view sound, std::string_view clip);

    Ref<Rig> m_skeletal;

private:
    void OnBuild() final;
    void OnCollisionEnter(const Collision& collision) final;

    Ref<Collider> m_collider;
    Ref<HeroBadges> m_badges;
    Prefab m_effectHit;
    Prefab m_effectBreak;
    bool m_dead = false;
};

}  // namespace grove
