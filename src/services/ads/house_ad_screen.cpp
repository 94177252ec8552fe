#include "services/ads/house_ad_screen.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "platform/platform.h"
#include "services/ads/house_clip_view.h"

namespace grove {
namespace {

void HoldGame(bool hold) {
    Time::SetSuspended(hold);
    Audio::SetPaused(hold);
    // The clip's picture stops fingers, but not keys.
    Input::HideKeys(hold);
}

}  // namespace

GROVE_COMPONENT(HouseAdScreen);

void HouseAdScreen::OnCreate() {
    GetNode().KeepAcrossScenes();
    platform::Get().houseClip->started.Add(this, &HouseAdScreen::Open);
    platform::Get().houseClip->stopped.Add(this, &HouseAdScreen::Close);
}

void HouseAdScreen::Open(const platform::HouseClip::Showing& showing) {
    Close();
    m_clip = Instantiate(m_clipPrefab, &GetNode());
    Ref<HouseClipView>(m_clip->Get<HouseClipView>())->Begin(showing.seconds, showing.rewarded);
    HoldGame(showing.pausesGame);
    // Or a finger left on a pad would take hold of it again when the clip goes.
    Input::PostCancelFingers();
}

void HouseAdScreen::Close() {
    if (!m_clip) return;
    m_clip->SetActive(false);
    m_clip->Destroy();
    HoldGame(false);
}

}  // namespace grove
