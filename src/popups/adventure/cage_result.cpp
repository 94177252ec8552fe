#include "popups/adventure/cage_result.h"

#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/scale_helper.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "popups/adventure/adventure_levels.h"

#include <fmt/format.h>

namespace grove {
namespace {

/// A little longer than the home scene waits before it asks for the video.
constexpr float REPLAY_LOCK_SECONDS = 0.7f;

}  // namespace

void CageResult::Describe(Fields& fields) {
    fields.Require("m_skeletonGraphic", m_skeletonGraphic);
    fields.Require("m_textStar", m_textStar);
    fields.Require("m_textButtonNext", m_textButtonNext);
    fields.Require("m_buttonReplay", m_buttonReplay);
    fields.Require("m_buttonNext", m_buttonNext);
    fields.Handler("ReplayOnclick", &CageResult::ReplayOnclick);
}

void CageResult::Verify() {
    m_skeletonGraphic->RequireClips({"idle", "dance"});
}

void CageResult::OnCreate() {
    // Winning has moved the progress on already.
    m_level = MainModel::mapLevelAdventure - 1;
    m_config = AdventureAt(m_level);
    m_oldStar = MainModel::oldStar;
    m_currentStar = MainModel::newStar;
    m_textButtonNext->SetText(LeaveResultText());

    GameExtension::SetSkin(*m_skeletonGraphic, m_config.skin);
    m_skeletonGraphic->Play("idle", true);
    m_buttonReplay->SetActive(false);
    m_buttonNext->SetActive(false);
    ShowStars(m_oldStar);
}

void CageResult::OnStart() {
    StartRoutine(IWaitUpdateProgressUI());
}

void CageResult::OnDisable() {
    m_tweenerStar.Kill();
}

void CageResult::ShowStars(int stars) {
    m_textStar->SetText(fmt::format(FORMAT_STAR, stars, m_config.star));
    m_starBar->SetFill(static_cast<float>(stars) / static_cast<float>(m_config.star));
}

Routine CageResult::CountStars(Callback<> counted) {
    co_await Seconds(2);
    if (!BeatsRecord()) co_return;

    const float seconds = static_cast<float>(m_currentStar - m_oldStar) / static_cast<float>(m_config.star);
    m_tweenerStar = Tweens::Value(this, m_oldStar, m_currentStar, seconds, [this](int stars) { ShowStars(stars); });
    m_tweenerStar.SetEase(Ease::Linear).OnComplete(std::move(counted));
    co_await Seconds(seconds + 0.5f);
}

void CageResult::PopUp(Node& button) {
    button.SetActive(true);
    ScaleHelper::ScaleObject(button, 0, 1, POP_SECONDS);
}

void CageResult::ShowWaysOut() {
    PopUp(*m_buttonNext);
    PopUp(*m_buttonReplay);
}

bool CageResult::TakeTap() {
    if (std::exchange(m_opened, true)) return false;
    SoundManager::PlayClick();
    return true;
}

void CageResult::Leave(PopupType ownType) {
    if (TakeTap()) LeaveResult(ownType);
}

void CageResult::ReplayOnclick() {
    if (!TakeTap()) return;
    ChooseAdventure(m_level);
    MainController::PlayAdventure(AdModeAdventure::VideoReward);
    StartRoutine(ReopenAfterVideo());
}

// Nobody hears of a video that did not pay, so the buttons come back in any case. While a video plays it covers them,
// and after one that paid the home scene locks all input.
Routine CageResult::ReopenAfterVideo() {
    co_await Seconds(REPLAY_LOCK_SECONDS);
    m_opened = false;
}

}  // namespace grove
