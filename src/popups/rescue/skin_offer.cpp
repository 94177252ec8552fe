/*
 * Shows up to three heroes, each on its own rig, and scales in the video button of a panel.
 * Showing a hero does not hide the others, so the heroes are all hidden first and the offered ones
 * shown after that. A derived class that overrides `Describe` or `OnCreate` has to call the base
 * version, which binds the rigs and the button or hides them.
 */
#include "popups/rescue/skin_offer.h"

#include "core/game_extension.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"

namespace grove {

void SkinOffer::Describe(Fields& fields) {
    fields.Require("m_skinCow", m_skinCow);
    fields.Require("m_skinPig", m_skinPig);
    fields.Require("m_skinChick", m_skinChick);
}

void SkinOffer::HideHeroes() {
    for (const Ref<Rig>& rig : {m_skinCow, m_skinPig, m_skinChick}) rig->GetNode().SetActive(false);
}

void SkinOffer::ShowHero(RescueSkinInfo info) {
    // The skin type picks the rig. Callers check first that the skin is not negative.
    Rig& rig = *ForHero(info.skinType, m_skinCow, m_skinPig, m_skinChick);
    rig.GetNode().SetActive(true);
    GameExtension::SetSkin(rig, info.skin);
}

void RescuePanel::Describe(Fields& fields) {
    SkinOffer::Describe(fields);
    fields.Require("m_buttonGetFree", m_buttonGetFree);
}

void RescuePanel::OnCreate() {
    HideHeroes();
    m_buttonGetFree->SetActive(false);
}

void RescuePanel::PlayScaleButton(float startValue, float endValue) {
    m_buttonGetFree->SetActive(true);
    // Set before the tween starts, so that the button scales from `startValue` whatever size it
    // had.
    m_buttonGetFree->SetLocalScale(startValue);
    Tweens::Scale(*m_buttonGetFree, endValue, 0.4f).SetEase(Ease::Linear);
}

}  // namespace grove
