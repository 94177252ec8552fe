/*
 * Keeps the key board in step with the keys the player holds and lets a video enlarge it.
 * OnUpdateKey reads the count from MainModel and passes it on to the fill bars, the slots and the
 * x2 button. GetKeyOnclick leads through the video's callback to GetTreasureKey, which sets
 * m_keyQuantity first, since the slots and the label are worked out from it.
 */
#include "popups/popup_treasure.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "popups/popup_treasure_item.h"
#include "popups/popup_treasure_key.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace grove {
namespace {

constexpr int SLOTS_PER_VIDEO = 2;
constexpr float FILL_SECONDS = 0.5f;
constexpr float POP_SECONDS = 0.25f;
constexpr float SHAKE_STEP_SECONDS = 0.1f;
constexpr Vec2 BOARD_SHAKE[] = {{320, -190}, {300, -210}, {310, -200}};

Tween Pop(Node& node, float scale) {
    return Tweens::Scale(node, scale, POP_SECONDS).SetEase(Ease::Linear);
}

void Refill(Tween& running, Image& fill, float amount) {
    running.Kill();
    running = Tweens::Fill(fill, amount, FILL_SECONDS);
}

}  // namespace

int PopupTreasure::NextSlots() const {
    return std::min(Slots() + SLOTS_PER_VIDEO, static_cast<int>(m_treasureKeys.size()));
}

PopupTreasureKey* PopupTreasure::NextKey() const {
    // Walking back from the last slot in use finds the rightmost key, because UpdateTreasureKey
    // has sorted these slots by index.
    for (int i = Slots() - 1; i >= 0; --i) {
        if (!m_treasureKeys[i]->opened) return m_treasureKeys[i].Get();
    }
    return nullptr;
}

void PopupTreasure::OnUpdateKey() {
    const int keys = MainModel::keyQuantity;
    m_canGetAds = !m_gifts.empty();
    m_buttonBack->SetActive(keys <= 0);
    m_buttonGet->SetInteractable(keys <= 0 && m_canGetAds);

    // With five slots and three keys left, 2 / 5 = 0.4 is filled. Just after a video the keys can
    // outnumber the slots, such as 3 for 1, and max keeps the fill at 0.
    const float spent = static_cast<float>(std::max(Slots() - keys, 0)) / static_cast<float>(Slots());
    Refill(m_progressTween, *m_fillAmountButtonGet, spent);
    Refill(m_progressX2Tween, *m_fillAmountButtonClaimX2, spent);

    UpdateTreasureKey(false);
    UpdateButtonClaimX2();
}

void PopupTreasure::UpdateTreasureKey(bool reset) {
    for (int i = 0; i < std::ssize(m_treasureKeys); ++i) {
        PopupTreasureKey& key = *m_treasureKeys[i];
        key.unlock = i < Slots();
        // Show must read `opened` before the next line clears it: on a reset, a spent slot already
        // has its full size and needs no growing, while a new slot pops up.
        key.Show(key.unlock, key.unlock && !key.opened ? POP_SECONDS : 0);
        key.opened = key.opened && !reset;
        key.UpdateKey(key.opened);
    }
    // The board grows outward from its middle, but keys are spent from the right.
    if (reset) std::sort(m_treasureKeys.begin(), m_treasureKeys.begin() + Slots(), ReverseComparer());
}

void PopupTreasure::UpdateButtonClaimX2() {
    if (m_keyQuantity != KeyQuantity::Five || m_showButtonX2) return;
    m_showButtonX2 = true;
    const auto swap = [this] {
        m_buttonClaimX2->SetLocalScale(0);
        m_buttonClaimX2->SetActive(true);
    };
    Pop(m_buttonGet->GetNode(), 0).SetDelay(0.25f).OnComplete({this, swap});
    // Starts at 0.6 s, after the swap at 0.25 + 0.25 = 0.5 s has made this button active at scale
    // 0.
    Pop(*m_buttonClaimX2, 1).SetDelay(0.6f);
}

void PopupTreasure::ShakeAndScaleNotEnoughKeys(PopupTreasureItem& chest) {
    // A new tap can interrupt the 0.6 s shake. The offsets are absolute, so the next shake still
    // ends at the resting place.
    m_shakeSquenceKey.Kill();
    m_scaleSquenceGet.Kill();
    chest.BlinkChest();

    m_shakeSquenceKey = Tweens::Sequence(this).SetLoops(2);
    for (const Vec2 offset : BOARD_SHAKE) {
        m_shakeSquenceKey.Append(Tweens::Offset(*m_rectBoardKeys, offset, SHAKE_STEP_SECONDS));
    }
    m_scaleSquenceGet = Tweens::Sequence(this).SetLoops(2);
    for (const float scale : {0.85f, 1.f}) {
        m_scaleSquenceGet.Append(Tweens::Scale(m_buttonGet->GetNode(), scale, SHAKE_STEP_SECONDS));
    }
}

void PopupTreasure::GetKeyOnclick() {
    if (!m_canGetAds) return;
    SoundManager::PlayClick();
    // The number is taken at the tap, because GetTreasureKey changes what NextSlots() answers:
    // after a grant of 3 it would already be 5.
    const auto pay = [this, keys = NextSlots()] {
        // The board hears of the keys before it has their slots, so the x2 button waits until one of five is spent.
        MainController::UpdateKeyTreasure(keys);
        GetTreasureKey();
        TrackingManager::DetailAdTreasureKey(fmt::format("X{}", keys));
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
    TrackingManager::KeyTreasure();
}

void PopupTreasure::GetTreasureKey() {
    m_keyQuantity = static_cast<KeyQuantity>(NextSlots());
    UpdateTreasureKey(true);
    UpdateTextKey();
}

void PopupTreasure::UpdateTextKey() {
    if (m_keyQuantity == KeyQuantity::Five) return;
    Node& text = m_textKeys->GetNode();
    Tweens::Sequence(this)
        .Append(Pop(text, 0))
        .AppendCallback({this, [this] { m_textKeys->SetText(fmt::format("x{}", NextSlots())); }})
        .Append(Tweens::Scale(text, 1, POP_SECONDS));
}

}  // namespace grove
