/*
 * Runs the result in which the cage opens, in two parts with the player's claim between them. The
 * first counts the stars, puts the star board away after a new record and ends with the claim
 * button. The claim starts the second, which fades the cage, celebrates and only then shows the
 * ways out.
 */
#include "popups/adventure/popup_special_skin_adventure.h"

#include "core/game_constant.h"
#include "core/scale_helper.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace grove {

GROVE_COMPONENT(PopupSpecialSkinAdventure);

void PopupSpecialSkinAdventure::Describe(Fields& fields) {
    CageResult::Describe(fields);
    fields.Require("m_slider", m_starBar);
    fields.Require("m_prison", m_prison);
    fields.Require("m_iconStar", m_iconStar);
    fields.Require("m_boardStar", m_boardStar);
    fields.Require("m_buttonClaim", m_buttonClaim);
    fields.Require("m_fireWorkEffect", m_fireWorkEffect);
    fields.Handler("ClaimOnclick", &PopupSpecialSkinAdventure::ClaimOnclick);
    fields.Handler("CloseOnclick", &PopupSpecialSkinAdventure::CloseOnclick);
}

Routine PopupSpecialSkinAdventure::IWaitUpdateProgressUI() {
    // PopStar runs only after a new record, because CountStars returns early without one. It takes
    // 0.2 + 0.25 seconds, which fits into the half second CountStars still waits after the count,
    // so the star has settled before the board shrinks.
    Routine count = CountStars({this, &PopupSpecialSkinAdventure::PopStar});
    co_await count;
    if (BeatsRecord()) {
        ScaleHelper::ScaleObject(*m_boardStar, 1, 0, POP_SECONDS);
        co_await Seconds(0.2f);
    }
    PopUp(*m_buttonClaim);
}

void PopupSpecialSkinAdventure::PopStar() {
    Node& star = m_iconStar->GetNode();
    ScaleHelper::ScaleObject(star, 1, 1.5f, 0.2f, {star, [&star] { ScaleHelper::ScaleObject(star, 1.5f, 1, 0.25f); }});
}

void PopupSpecialSkinAdventure::ClaimOnclick() {
    // The button stays on screen while it shrinks, and a second tap in that time must not open the
    // cage again.
    if (std::exchange(m_lock, true)) return;
    SoundManager::PlayClick();
    // The skin came with the win; the claim only opens the cage.
    ScaleHelper::ScaleObject(*m_buttonClaim, 1, 0, POP_SECONDS);
    StartRoutine(IWaitNextAction());
}

Routine PopupSpecialSkinAdventure::IWaitNextAction() {
    // Celebrate starts when the cage has faded, after 0.25 seconds, which leaves about 0.75
    // seconds of dancing before the buttons come.
    Tweens::Fade(*m_prison, 0, 0.25f).OnComplete({this, &PopupSpecialSkinAdventure::Celebrate});
    co_await Seconds(1);
    ShowWaysOut();
}

void PopupSpecialSkinAdventure::Celebrate() {
    // Switched off first, so that switching it on is a change even if the effect was active
    // already.
    m_fireWorkEffect->SetActive(false);
    m_fireWorkEffect->SetActive(true);
    SoundManager::PlaySound(GameConstant::AUDIO_BALL_COMPLETE);
    m_skeletonGraphic->Play("dance", true);
}

}  // namespace grove
