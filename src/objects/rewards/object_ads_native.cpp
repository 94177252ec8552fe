/*
 * Shows a native ad on a board in the level and decides when to ask for a new one. An impression
 * starts a clock, and once m_refreshTime has passed, the next time the board comes into view
 * allows another fetch. A click ends that clock instead, and the new ad is fetched when the player
 * returns to the app.
 */
#include "objects/rewards/object_ads_native.h"

#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "level/game_controller.h"
#include "services/ads/ads_manager.h"
#include "services/ads/native_ad_holder.h"

namespace grove {

GROVE_COMPONENT(ObjectAdsNative);

void ObjectAdsNative::Describe(Fields& fields) {
    fields.Require("m_adHolder", m_adHolder);
    fields.Require("m_board", m_board);
    fields.Add("m_refreshTime", m_refreshTime);
}

void ObjectAdsNative::OnCreate() {
    // On level 7 the tag is "in_game_native_7".
    m_adHolder->adTag = "in_game_native_" + std::to_string(MainModel::mapLevel);
}

void ObjectAdsNative::OnStart() {
    // Takes off the world depth: with local 3 and world 5 the local value becomes -2, which puts
    // the board at world 0 if its parents only shift it.
    GetNode().SetLocalZ(GetNode().LocalZ() - GetNode().Z());
    GameController::onDisableNativeAd.Add(this, [this](bool disable) { m_adHolder->DisableAd(disable); });
    m_adHolder->clickedEvent.Add(this, &ObjectAdsNative::OnClicked);
    m_adHolder->impressionEvent.Add(this, &ObjectAdsNative::OnImpression);
    GetNode().SetActive(RemoteConfig::useAdNative);
}

void ObjectAdsNative::OnImpression() {
    m_isImpression = true;
    m_hasTime = true;
    m_time = 0;
}

void ObjectAdsNative::OnUpdate() {
    const bool inView = m_board->GetNode().World().Bounds(m_board->LocalBounds()).Overlaps(Screen::View());
    // True only in the frame in which the board enters the view. The exchange stands before the
    // early return, so m_inView is kept up to date even while no clock runs.
    const bool cameIntoView = !std::exchange(m_inView, inView) && inView;
    if (!m_isImpression || !m_hasTime) return;
    m_time += Time::Delta();
    // The clock also runs out of view. A board that is on screen when the time is up keeps its ad
    // until it has left and come back.
    if (cameIntoView && m_time >= m_refreshTime) {
        // Stops the clock until the next impression, so one ad leads to one refresh.
        m_hasTime = false;
        m_adHolder->ResetFetchCondition();
    }
}

void ObjectAdsNative::OnClicked() {
    m_clickedAd = true;
    m_isImpression = false;
    m_hasTime = false;
    AdsManager::Instance->resumeFromNativeAds = true;
}

void ObjectAdsNative::OnAppPause(bool paused) {
    // The flag is cleared on return, so one click fetches once, and a pause without a click
    // fetches nothing.
    if (!paused && std::exchange(m_clickedAd, false)) m_adHolder->FetchAd();
}

}  // namespace grove
