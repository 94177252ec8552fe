/*
 * Moves a rig back and forth between rest and show: the second completion of a clip other than
 * "idle" starts the idle loop, and five seconds later a random clip from the list takes over.
 */
#include "store/ball_store_ui.h"

#include "engine/base/random.h"
#include "engine/rig/rig.h"

namespace grove {

GROVE_COMPONENT(BallStoreUi);

void BallStoreUi::Describe(Fields& fields) {
    fields.Require("m_skeletal", m_skeletal);
}

void BallStoreUi::Verify() {
    m_skeletal->RequireClips({"idle"});
}

void BallStoreUi::OnStart() {
    m_skeletal->completed.Add(this, &BallStoreUi::OnComplete);
}

void BallStoreUi::OnComplete(const RigEntry& entry) {
    // The name is tested first, so completed loops of "idle" do not raise the count.
    if (entry.Name() != "idle" && ++m_count >= S_MAX_COUNT_ANIM) PlayNormal();
}

void BallStoreUi::PlayNormal() {
    m_skeletal->Play("idle", true);
    StartRoutine(RandomAnim());
}

Routine BallStoreUi::RandomAnim() {
    co_await Seconds(S_MAX_TIME_IDLE);
    m_count = 0;
    if (m_animsHome.empty()) co_return;
    m_skeletal->Play(Random::Pick(m_animsHome), true);
}

}  // namespace grove
