#pragma once

#include "core/loader_config.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

class Image;
class Label;
class Rig;

/// The result of an adventure level whose chick was still caged: its stars count up toward the goal, and in the end
/// the player goes on or plays it again.
class CageResult : public Component {
public:
    void Describe(Fields& fields) override;

    void ReplayOnclick();

protected:
    static constexpr float POP_SECONDS = 0.25f;

    static void PopUp(Node& button);

    /// The whole show, from the popup's start to its first buttons.
    virtual Routine IWaitUpdateProgressUI() = 0;
    bool BeatsRecord() const { return m_oldStar < m_currentStar; }
    /// Pauses, and counts up to a new record if there is one. `counted` runs when the count gets there.
    Routine CountStars(Callback<> counted);
    void ShowWaysOut();
    void Leave(PopupType ownType);

    Ref<Rig> m_skeletonGraphic;
    Ref<Image> m_starBar;
    AdventureConfig m_config;

private:
    void Verify() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowStars(int stars);
    /// False when a way out has been taken already.
    bool TakeTap();
    Routine ReopenAfterVideo();

    Ref<Label> m_textStar;
    Ref<Label> m_textButtonNext;
    Ref<Node> m_buttonReplay;
    Ref<Node> m_buttonNext;

    Tween m_tweenerStar;
    int m_oldStar = 0;      ///< The record before this run.
    int m_currentStar = 0;  ///< Of this run.
    bool m_opened = false;
    int m_level = 0;  ///< The index of the level played.
};

}  // namespace grove
