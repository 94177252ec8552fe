#pragma once

#include "core/loader_config.h"
#include "engine/scene/component.h"

#include <vector>

namespace grove {

class Button;
class Image;
class Label;
class Rig;

/// One level of the adventure's level select. It takes a single tap in its life.
class LevelButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `level` counts from 1. Leaves the button locked.
    void Initialized(int level, int currentStar);
    /// Can be played again, for a video.
    void SetButtonComplete();
    /// The next level to play.
    void SetButtonWaitingComplete();
    void ActiveCheckChick(bool active);

    void PlayOnclick();

private:
    void OnBuild() override;
    void SetLocked(bool locked);

    Ref<Button> m_buttonLevel;
    Ref<Node> m_iconAds;
    Ref<Label> m_textLevel;
    Ref<Label> m_textStars;
    Ref<Node> m_lock;
    Ref<Rig> m_skeletalChick;
    Ref<Image> m_avatarChicken;
    Ref<Image> m_fillAmountProcess;
    Ref<Node> m_iconStar;
    Ref<Node> m_iconCoin;
    std::vector<Color> m_colorProgress;  ///< Of the bar: below the goal, then at it.

    AdventureConfig m_config;
    int m_level = 0;
    bool m_open = false;       ///< Its tap has been taken.
    bool m_showInter = false;  ///< It is the next level to play.
};

}  // namespace grove
