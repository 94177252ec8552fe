#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

class Image;
class Label;
class Rig;

/// Offers one more try for a video. Closing it, or letting its ring run out, fails the level.
class PanelRivive final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the countdown, in seconds.
    void SetTime(int time);

private:
    void OnEnable() override;
    void RiviveOnclick();
    void OnVideoWatched();
    void CloseOnclick();
    Routine CountDown(int time);
    Routine DelayQuit();

    Ref<Rig> m_cow;
    Ref<Rig> m_pig;
    Ref<Rig> m_chick;
    Ref<Image> m_ciclePregress;
    Ref<Label> m_textSeconds;

    Tween m_circleTweener;
    RoutineHandle m_countDown;
};

}  // namespace grove
