#pragma once

#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "objects/common/hero_list.h"
#include "objects/common/looped_sound.h"

namespace grove {

/// The exit gate. It opens while a hero is near, and the level is won once all three stand in it.
class ObjectHome final : public Component {
public:
    /// Whether the hero is in the outer area: true at every physics step, and false once as it leaves.
    static inline Event<bool, PlayerType> areaEvent;

    void Describe(Fields& fields) override;

    bool stoped = false;  ///< All three have arrived, and it heeds nothing more.

private:
    void Verify() override { m_skeletal->RequireClips({"off", "on"}); }
    void OnCreate() override;
    void OnStart() override { StartRoutine(DelayStart()); }
    void OnDestroy() override { m_soundWheel.Stop(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnArea(bool inside, PlayerType hero);
    void OnAnimComplete(const RigEntry& entry);
    void Open();
    void Close();
    Routine DelayStart();
    Routine WaitingActiveDoor();
    Routine DelayFinishLevel();

    Ref<BoxCollider> m_hitBox;  ///< Where a hero counts as arrived. Enabled only while the gate is open.
    Ref<Node> m_finishPoint;
    Ref<Rig> m_skeletal;
    Ref<Node> m_confetti;

    bool m_area = false;  ///< What the last area event said.
    bool m_opened = false;
    LoopedSound m_soundWheel;
    HeroList m_finishCount;
};

/// The gate's outer area.
class ObjectHomeChild final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_home", m_home); }

private:
    void OnTriggerStay(Collider& other) override { Report(other, true); }
    void OnTriggerExit(Collider& other) override { Report(other, false); }
    void Report(const Collider& other, bool inside) const;

    Ref<ObjectHome> m_home;
};

}  // namespace grove
