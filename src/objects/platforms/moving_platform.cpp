/*
 * Turns the list of nodes into one tween sequence of waits and straight moves, which the public
 * methods then play, reverse or pause. OnBuild makes sure that each leg has its wait, because
 * OnStart reads them by index without checking.
 */
#include "objects/platforms/moving_platform.h"

namespace grove {
namespace {

/// An endless journey begins this many passes in, so that it can be played backwards for ever too.
constexpr double HEAD_START = 1'000'000;

}  // namespace

GROVE_COMPONENT(MovingPlatform);

void MovingPlatform::Describe(Fields& fields) {
    NodePlatform::Describe(fields);
    fields.Add("autoPlay", autoPlay);
}

void MovingPlatform::OnBuild() {
    NodePlatform::OnBuild();
    // Four nodes make three legs, or four in a loop, where the last leads back to the first.
    const size_t legs = localNodes.size() - (platformType == MovingPlatformType::Loop ? 0 : 1);
    RefuseIf(waitTimes.size() < legs, "waitTimes needs an entry for each leg of the way");
}

void MovingPlatform::OnStart() {
    const bool circuit = platformType == MovingPlatformType::Loop;
    // The closing leg needs the first node again at the end, so from here on worldNode() of a loop
    // holds one more than localNodes.
    if (circuit) m_worldNode.push_back(m_worldNode.front());

    m_sequence = Tweens::Sequence(this).Keep();
    for (size_t i = 1; i < m_worldNode.size(); ++i) {
        const float seconds = Distance(m_worldNode[i - 1], m_worldNode[i]) / speed;
        m_sequence.AppendInterval(waitTimes[i - 1]);
        m_sequence.Append(Tweens::Move(GetNode(), m_worldNode[i], seconds).SetEase(Ease::Linear));
    }
    // The way back begins with the other half.
    if (!circuit) m_sequence.AppendInterval(waitTimes.back() / 2);

    switch (platformType) {
        case MovingPlatformType::PingPong:
            // The passes run forward and backward by turns. 1,000,001 are already done, an odd
            // number, so the next runs backward from the last node.
            m_sequence.SetLoops(Tween::FOREVER, LoopKind::Yoyo).Seek((HEAD_START + 1) * m_sequence.Duration());
            break;
        case MovingPlatformType::Loop:
            m_sequence.SetLoops(Tween::FOREVER).Seek(HEAD_START * m_sequence.Duration());
            break;
        case MovingPlatformType::Elevator:
            m_sequence.Pause();
            break;
    }
    if (autoPlay) m_sequence.Play();
}

}  // namespace grove
