#pragma once

#include <string>

#include "core/enums.h"
#include "engine/scene/component.h"

namespace grove {

/// A level's own settings, on the root of its layout. In a map they are the map's properties.
class MapConfig final : public Component {
public:
    /// How far the zoom button zooms out in the level that started last.
    static inline float maxCameraRatio = 2;

    void Describe(Fields& fields) override;
    PlayerType ActivePlayer() const { return m_activePlayer; }

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void UpdateInput();
    Routine WaitingToShowSkip();
    Routine WaitingHideSkipLevel();
    Routine WaitingToShowSkipAfterFirstTime();

    ModePlay m_modePlay = ModePlay::Normal;
    float maxScaleCamera = 2;
    PlayerType m_activePlayer = PlayerType::Cow;
    std::string m_message;  ///< The guide line.

    // The skip button, in seconds
    float m_waitFirstTimeSkip = 20;  ///< Below 0 it is there from the start, and stays.
    float m_waitAfterFirstTimeSkip = 10;
    float m_visibleTimeSkip = -1;  ///< Below 0 it stays.

    bool m_lockSwapPlayer = false;
    bool m_disableSwapCow = false;
    bool m_disableSwapPig = false;
    bool m_disableSwapChick = false;

    // The flappy mode
    float m_multiplierRatio = 1;
    float m_timeUpdateSpeed = 10;
    float m_defaultSpeed = 5;
    float m_timeImmortal = 0;
};

}  // namespace grove
