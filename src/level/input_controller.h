#pragma once

#include "level/held_buttons.h"
#include "level/input_actions.h"

namespace grove {

class Image;

/// The level's controls. At every physics step it turns what is held, on the screen or the keyboard, into actions
/// for the hero in control.
class InputController final : public HeldButtons, public InputActions {
public:
    static inline Ref<InputController> instance;

    void Describe(Fields& fields) override;

    PlayerType GetPlayerType() const { return m_playerType; }
    /// Only records who is in control, unless `m_readyStart` is set.
    void SwitchPlayer(PlayerType hero);
    /// Shows and sounds who is in control.
    void SwitchPlayer();
    /// One step, for the runs that go by themselves.
    void MoveLeft() { leftAction.Raise(m_playerType); }
    void MoveRight() { rightAction.Raise(m_playerType); }
    void Stop(bool /*isFinish*/) { m_stop = true; }
    void Resume() { m_stop = false; }
    /// The pads and the hero buttons, or else the tap area.
    void ActiveInputButton(bool active);
    void ShowTapJump(bool active);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void Listen();
    /// The controls hide for as long as any reason holds.
    void StandAside(bool& reason, bool holds);
    void StepHero();
    void StepNormal();
    void ChooseByKey();
    void Choose(PlayerType hero);
    void CowOnclick() { Choose(PlayerType::Cow); }
    void PigOnclick() { Choose(PlayerType::Pig); }
    void ChickOnclick() { Choose(PlayerType::Chick); }
    void SwitchOnclick();
    void OnZoomPointerDown();
    void OnZoomPointerUp();
    void AnnounceHero();
    Routine DelayStart();

    // The discs that take the hero's colour. Each is a child of its button.
    Ref<Image> m_buttonLeft;
    Ref<Image> m_buttonRight;
    Ref<Image> m_buttonJump;
    Ref<Image> m_buttonZoom;
    Ref<Node> m_textGuide;
    Ref<Node> m_zoomGuide;
    Ref<Node> m_baseCharacter;  ///< The hero buttons in a row.
    Ref<Node> m_newCharacter;   ///< The same around the jump button.
    Ref<Node> m_objectTabJump;
    bool m_readyStart = false;

    // The halos of the hero buttons in the chosen layout
    Ref<Image> m_iconCow;
    Ref<Image> m_iconPig;
    Ref<Image> m_iconChick;

    PlayerType m_playerType = PlayerType::Cow;
    bool m_stop = true;
    bool m_zoomEnter = false;
    bool m_lockSwap = false;
    bool m_autoRun = false;
    bool m_underStory = false;
    bool m_underLuckyReward = false;
    RoutineHandle m_announcing;
};

}  // namespace grove
