/*
 * Builds one tile per configured skin and then runs three timed routines side by side: one readies
 * the scroll view, one plays the effects and one flips the tiles. Each finished flip comes back to
 * ScrollContent, which moves the grid up by a row when a row is complete. The drag event ends that
 * scrolling, and `stop` tells the two helper components that the last tile has been started.
 */
#include "popups/popup_unlock_new_skin.h"

#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "popups/unlock_item.h"

namespace grove {
namespace {

// The prefab's grid must agree with these.
constexpr int COLUMNS = 5;
constexpr float ROW_HEIGHT = 225;

constexpr int RowsOf(int tiles) {
    // Rounds up, so a partly filled row counts: 10 tiles make 14 / 5 = 2 rows, 11 make 15 / 5 = 3.
    return (tiles + COLUMNS - 1) / COLUMNS;
}

}  // namespace

GROVE_COMPONENT(PopupUnlockNewSkin);
GROVE_COMPONENT(DragUnlockNewSkin);
GROVE_COMPONENT(StopParticle);

void PopupUnlockNewSkin::Describe(Fields& fields) {
    fields.Require("m_item", m_item);
    fields.Require("m_content", m_content);
    fields.Require("m_scrollRect", m_scrollRect);
    fields.Add("m_particleSystems", m_particleSystems);
    fields.Handler("CloseOnclick", &PopupUnlockNewSkin::CloseOnclick);
}

void PopupUnlockNewSkin::OnCreate() {
    onDragScrollView.Add(this, &PopupUnlockNewSkin::OnDragScrollView);
}

void PopupUnlockNewSkin::OnStart() {
    // Stays disabled until IEWaitScrollView has set the starting position a frame later.
    m_scrollRect->SetEnabled(false);
    m_content->GetNode().DestroyChildren();
    for (const UnlockConfig& entry : m_config) {
        m_unlockItems.emplace_back(Instantiate(m_item, &m_content->GetNode()).Get<UnlockItem>());
        m_unlockItems.back()->Init(entry.skin, entry.player);
    }
    StartRoutine(IEWaitScrollView());
    StartRoutine(IEWaitEffects());
    StartRoutine(IEWaitAnimation());
}

Routine PopupUnlockNewSkin::IEWaitScrollView() {
    co_await NextFrame();
    m_scrollRect->SetNormalizedPosition(1);
    m_scrollRect->SetEnabled(true);
}

Routine PopupUnlockNewSkin::IEWaitEffects() {
    co_await Seconds(1);
    for (const Ref<Particles>& effect : m_particleSystems) {
        effect->Play();
        co_await Seconds(0.5);
    }
}

Routine PopupUnlockNewSkin::IEWaitAnimation() {
    co_await Seconds(0.1);
    for (const Ref<UnlockItem>& tile : m_unlockItems) {
        co_await Seconds(0.3);
        tile->PlayAnimation({this, &PopupUnlockNewSkin::ScrollContent});
    }
    // Marks the last start, not the last finish. The tiles start at 0.4 s, 0.7 s and so on, so
    // five are under way after 1.6 s.
    stop = true;
}

void PopupUnlockNewSkin::ScrollContent() {
    // Counted even after a drag. With 15 tiles the fifth flip scrolls, since row 1 is below 3 - 1;
    // the tenth does not, since row 2 has reached it.
    ++m_index;
    if (m_dragScroll || m_index % COLUMNS != 0) return;
    // Two rows are in view, so the last two need no scrolling.
    if (RowsOf(m_index) >= RowsOf(static_cast<int>(m_unlockItems.size())) - 1) return;
    Tweens::OffsetY(*m_content, m_content->Offset().y + ROW_HEIGHT, 0.25f).SetEase(Ease::Linear);
}

void PopupUnlockNewSkin::CloseOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::UnlockNewSkins, true);
}

void DragUnlockNewSkin::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Require("m_popupNewSkin", m_popupNewSkin);
}

void DragUnlockNewSkin::OnCreate() {
    dragBegan.Add(this, [this] {
        if (!m_popupNewSkin->stop) PopupUnlockNewSkin::onDragScrollView.Raise(true);
    });
}

void StopParticle::Describe(Fields& fields) {
    fields.Require("m_unlockNewSkins", m_unlockNewSkins);
}

void StopParticle::OnStart() {
    m_particle = Get<Particles>();
    m_particle->stopped.Add(this, [this] {
        // Asked only when a run ends, so the effect's last run plays out in full.
        if (!m_unlockNewSkins->stop) m_particle->Play();
    });
}

}  // namespace grove
