#pragma once

#include "engine/rig/rig.h"

namespace grove {

/// An effect that removes itself when its rig has played its starting clip. One whose clip loops stays.
class OneShotEffect : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_skeletal", m_skeletal); }

private:
    void OnCreate() override;
    virtual void OnPlayed() {}

    Ref<Rig> m_skeletal;
};

/// The puff in which a hero or a monster goes.
class EffectDead final : public OneShotEffect {
public:
    Callback<> onComplete;  ///< Runs just before it removes itself.

private:
    void OnPlayed() override { onComplete(); }
};

/// The dust of a jump.
class EffectJump final : public OneShotEffect {};

}  // namespace grove
