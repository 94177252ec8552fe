/*
 * Shows the fallen hero with a number and a ring that run down together. Whoever opens the panel
 * activates it and then calls SetTime, which starts both. A watched video revives the hero if the
 * countdown is still running; its end, or the close button, fails the level and quits it.
 */
#include "level/panels/panel_rivive.h"

#include "core/game_constant.h"
#include "core/game_extension.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "services/ads/ads_manager.h"

namespace grove {

GROVE_COMPONENT(PanelRivive);

void PanelRivive::Describe(Fields& fields) {
    fields.Require("m_cow", m_cow);
    fields.Require("m_pig", m_pig);
    fields.Require("m_chick", m_chick);
    fields.Require("m_ciclePregress", m_ciclePregress);
    fields.Require("m_textSeconds", m_textSeconds);
    fields.Handler("RiviveOnclick", &PanelRivive::RiviveOnclick);
    fields.Handler("CloseOnclick", &PanelRivive::CloseOnclick);
}

void PanelRivive::OnEnable() {
    bool found = false;
    for (const PlayerType type : HEROES) {
        const Player* hero = Player::Find(type);
        // One picture at most is shown: the first dead hero in the order of HEROES. The other
        // pictures are switched off, including any left from an earlier showing.
        const bool shown = !found && hero && hero->dead;
        found |= shown;
        Rig& picture = *ForHero(type, m_cow, m_pig, m_chick);
        picture.GetNode().SetActive(shown);
        if (shown) GameExtension::SetSkin(picture, MainModel::CurrentSkin(type));
    }
}

void PanelRivive::SetTime(int time) {
    // A second call starts over, so the old countdown must go, or it would fail the level at its
    // own time.
    m_countDown.Stop();
    m_countDown = StartRoutine(CountDown(time));
    m_circleTweener.Kill();
    m_ciclePregress->SetFill(1);
    m_circleTweener = Tweens::Fill(*m_ciclePregress, 0, static_cast<float>(time)).SetEase(Ease::Linear);
}

Routine PanelRivive::CountDown(int time) {
    // For 5 this shows 5, 4, 3, 2, 1 for a second each and fails the level as the ring empties.
    // For 0 it fails without waiting.
    for (; time > 0; --time) {
        m_textSeconds->SetNumber(time);
        co_await Seconds(1);
    }
    GameController::FailLevel();
    GameController::Quit(QuitGameReason::Fail);
}

void PanelRivive::RiviveOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The countdown is not stopped for the video, which is why its end has to be checked for
    // afterwards.
    AdsManager::Instance->ShowVideoReward({this, &PanelRivive::OnVideoWatched});
}

void PanelRivive::OnVideoWatched() {
    // The level may have failed while the video was on its way.
    if (!m_countDown) return;
    GameController::Rivive(true);
    GetNode().SetActive(false);
}

void PanelRivive::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Must come before DelayQuit is started: it ends the countdown, which would otherwise fail the
    // level a second time, and would end DelayQuit too.
    StopAllRoutines();
    // Out of sight but still active, or the routine would not run.
    GetNode().SetLocalScale(0);
    m_circleTweener.Kill();
    StartRoutine(DelayQuit());
}

Routine PanelRivive::DelayQuit() {
    GameController::FailLevel();
    co_await Seconds(0.5);
    GameController::Quit(QuitGameReason::Fail);
}

}  // namespace grove
