/*
 * Pauses the level while the panel is enabled and offers the ways out of the pause. Enabling it
 * tells both special modes to stop and then halts time; disabling it lets time run again,
 * whichever way it was hidden. The modes are told to go on by the close button alone, since
 * restart and home leave the level. Those two do not hide the panel themselves but leave that to
 * the scene.
 */
#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/ui/toggle.h"
#include "level/flappy_chick_controller.h"
#include "level/panels/skip_offer.h"
#include "level/pig_run_controller.h"

namespace grove {

/// Holds the game still for as long as it shows. The level scene hides it when the level is left.
class PanelPause final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("m_music", m_music);
        fields.Require("m_sound", m_sound);
        fields.Require("m_vibration", m_vibration);
        fields.Handler("CloseOnclick", &PanelPause::CloseOnclick);
        fields.Handler("RestartOnclick", &PanelPause::RestartOnclick);
        fields.Handler("HomeOnclick", &PanelPause::HomeOnclick);
        fields.Handler("SkipLevelOnclick", &PanelPause::SkipLevelOnclick);
        fields.Handler("MusicOnclick", &PanelPause::MusicOnclick);
        fields.Handler("SoundOnclick", &PanelPause::SoundOnclick);
        fields.Handler("VibrationOnclick", &PanelPause::VibrationOnclick);
    }

private:
    static void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK); }

    void OnStart() override {
        // The toggles are set from the sound manager's state, so that they agree with what is
        // heard.
        m_music->SetOnSilently(SoundManager::IsMusicOn());
        m_sound->SetOnSilently(SoundManager::IsSoundOn());
    }

    void OnEnable() override {
        PigRunController::PauseModeAdventure();
        FlappyChickController::StopModeFlappyChick();
        Time::SetScale(0);
        // GamePlayScene::CheckConnection reads this flag. Without it, a working connection would
        // set the time scale back to 1 behind the panel.
        MainModel::paused = true;
    }

    void OnDisable() override {
        Time::SetScale(1);
        MainModel::paused = false;
    }

    void CloseOnclick() {
        Click();
        // The modes hear of it while time still stands; hiding the panel then starts time through
        // OnDisable.
        PigRunController::ResumeModeAdventure();
        FlappyChickController::ResumeModeFlappyChick();
        GetNode().SetActive(false);
    }

    void RestartOnclick() {
        Click();
        GameController::RestartGame();
    }

    void HomeOnclick() {
        Click();
        GameController::QuitLevel();
    }

    void SkipLevelOnclick() {
        Click();
        OfferSkip(this);
    }

    void MusicOnclick() {
        Click();
        // The toggle says whether music is on and the call asks whether to mute it, hence the
        // negation.
        SoundManager::MuteMusic(!m_music->IsOn(), true);
    }

    void SoundOnclick() {
        Click();
        SoundManager::MuteSound(!m_sound->IsOn(), true);
    }

    void VibrationOnclick() { Click(); }

    Ref<Toggle> m_music;
    Ref<Toggle> m_sound;
    Ref<Toggle> m_vibration;
};

GROVE_COMPONENT(PanelPause);

}  // namespace grove
