/*
 * Shows a skin on the rig of the hero it is meant for and lends it when a hero walks in. With
 * m_ads set, the touch asks for a reward video with Lend as the callback; otherwise Lend runs at
 * once. Build picks the rig and the background's look, and OnCreate may still turn the stand into
 * a free one.
 */
#include "objects/rewards/object_ads_skin.h"

#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/rig/rig.h"
#include "objects/common/hero_contact.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {

GROVE_COMPONENT(ObjectAdsSkin);

void ObjectAdsSkin::Describe(Fields& fields) {
    fields.Add("m_skin", m_skin);
    fields.Add("m_ads", m_ads);
    fields.Add("m_playerType", m_playerType);
    fields.Require("m_skeletalCow", m_skeletalCow);
    fields.Require("m_skeletalPig", m_skeletalPig);
    fields.Require("m_skeletalChick", m_skeletalChick);
    fields.Require("m_background", m_background);
}

void ObjectAdsSkin::OnBuild() {
    UpdatePlayerType();
    UpdateForm();
}

void ObjectAdsSkin::Verify() {
    m_background->RequireSkins({"TV", "TV_demo"});
}

void ObjectAdsSkin::OnCreate() {
    // A skin the player has is lent as at a free stand: no video for what is theirs.
    if (!m_ads || !MainModel::HasSkin(static_cast<int>(m_skin), m_playerType)) return;
    m_ads = false;
    // The build dressed the background for a video stand, so the changed flag needs a second pass.
    UpdateForm();
}

void ObjectAdsSkin::UpdatePlayerType() {
    for (const PlayerType hero : HEROES) {
        Rig& skeleton = *ForHero(hero, m_skeletalCow, m_skeletalPig, m_skeletalChick);
        skeleton.GetNode().SetActive(hero == m_playerType);
        if (hero == m_playerType) UpdateSkin(skeleton);
    }
}

void ObjectAdsSkin::UpdateSkin(Rig& skeleton) const {
    GameExtension::SetSkin(skeleton, static_cast<int>(m_skin));
}

void ObjectAdsSkin::UpdateForm() {
    GameExtension::SetSkin(*m_background, m_ads ? "TV" : "TV_demo");
    m_background->Play("Try-form", true);
}

void ObjectAdsSkin::OnTriggerEnter(Collider& other) {
    // Lend dooms the node, and a later contact must not lend the skin or ask for a video again.
    if (!HeroOf(other) || GetNode().IsDoomed()) return;
    if (m_ads) {
        AdsManager::Instance->ShowVideoReward({this, &ObjectAdsSkin::Lend});
    } else {
        Lend();
    }
}

void ObjectAdsSkin::Lend() {
    MainController::TrySkin(static_cast<int>(m_skin), m_playerType);
    // The cleared flag also keeps skins the player already has out of this count.
    if (m_ads) TrackingManager::TrySkinAdsInGame(static_cast<int>(m_skin));
    GetNode().Destroy();
}

}  // namespace grove
