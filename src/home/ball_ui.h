#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace grove {

class Rig;
class RigEntry;

/// Keeps a mascot lively: it idles a while, celebrates once in a way picked at random, and idles again.
class BallUi final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Loops this clip from now on instead.
    void SetAnimation(std::string_view animation);

private:
    static constexpr float S_MAX_TIME_IDLE = 2;  ///< Seconds.
    static constexpr std::array m_animsHome = {"win_1", "win_2", "win_3", "dance", "door"};

    void Verify() override;
    void OnStart() override;

    void PlayNormal();
    Routine RandomAnim();
    void OnAnimComplete(const RigEntry& entry);

    Ref<Rig> m_skeletal;
    bool m_customAnim = false;
};

}  // namespace grove
