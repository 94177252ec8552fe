#pragma once

#include "engine/tween/tween.h"
#include "objects/platforms/node_platform.h"

namespace grove {

/// Travels through its nodes at `speed` units a second, waiting at each before it leaves. One that goes back and
/// forth sets out from its last node, and there waits for the last of its `waitTimes`.
class MovingPlatform final : public NodePlatform {
public:
    void Describe(Fields& fields) override;

    // Each goes on from where the platform stands.
    void MoveForward() { m_sequence.PlayForward(); }
    void MoveBackward() { m_sequence.PlayBackward(); }
    void StopMove() { m_sequence.Pause(); }
    void ResumeMove() { m_sequence.Play(); }

    bool autoPlay = false;

private:
    void OnBuild() override;
    void OnStart() override;

    Tween m_sequence;
};

}  // namespace grove
