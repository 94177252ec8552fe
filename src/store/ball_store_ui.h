#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace grove {

class Rig;
class RigEntry;

/// The store's mascot: it plays the clip it starts with twice, then settles down.
class BallStoreUi final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr int S_MAX_COUNT_ANIM = 2;
    static constexpr float S_MAX_TIME_IDLE = 5;  ///< Seconds.

    void Verify() override;
    void OnStart() override;
    void OnComplete(const RigEntry& entry);
    void PlayNormal();
    Routine RandomAnim();

    Ref<Rig> m_skeletal;
    std::vector<std::string> m_animsHome;  ///< What it may play after a rest. With none it stays at rest.
    int m_count = 0;
};

}  // namespace grove
