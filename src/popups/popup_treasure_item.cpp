/*
 * Turns a closed chest into its gift in two stages. Init finds the parts by path, hides the gift
 * and starts the idle clip; an Open call then fills in the still hidden gift and plays the "open"
 * clip. Only when that clip completes does OnComplete swap the cover for the gift, so what Open
 * prepares is not seen early.
 */
#include "popups/popup_treasure_item.h"

#include "core/game_constant.h"
#include "core/game_extension.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

#include <fmt/format.h>

namespace grove {
namespace {

constexpr float BLINK_SECONDS = 0.5f;
constexpr float HALF_BLINK = 0.1f;
constexpr float GIFT_SOUND_DELAY = 0.8f;

template <class T>
T& PartOf(const Node& chest, std::string_view path) {
    const Node* node = chest.FindChild(path);
    T* part = node ? node->Get<T>() : nullptr;
    // A missing node and a node without the component end in the same error, so callers get a
    // usable reference or an exception.
    if (!part) throw ContentError(fmt::format("the chest's \"{}\" is missing or of the wrong kind", path));
    return *part;
}

}  // namespace

GROVE_COMPONENT(PopupTreasureItem);

void PopupTreasureItem::Verify() {
    FindParts();
    // OnComplete waits for the end of "open"; without that clip the gift would stay hidden.
    m_cover->RequireClips({"idle", "open"});
}

void PopupTreasureItem::OnStart() {
    m_cover->completed.Add(this, &PopupTreasureItem::OnComplete);
}

void PopupTreasureItem::FindParts() {
    const Node& chest = GetNode();
    m_cover = PartOf<Rig>(chest, "cover");
    // Needs no check of its own: if "fx" is missing, the lookup of "fx/icon" below throws.
    m_gift = chest.FindChild("fx");
    m_giftIcon = PartOf<Image>(chest, "fx/icon");
    m_text = PartOf<Label>(chest, "fx/text");
    m_skeletalChick = PartOf<Rig>(chest, "fx/skeleton-chick");
    m_skeletalPig = PartOf<Rig>(chest, "fx/skeleton-pig");
    m_skeletalCow = PartOf<Rig>(chest, "fx/skeleton-cow");
}

void PopupTreasureItem::Init() {
    FindParts();
    m_cover->GetNode().SetActive(true);
    m_gift->SetActive(false);
    for (const Ref<Rig>& figure : {m_skeletalChick, m_skeletalPig, m_skeletalCow}) figure->GetNode().SetActive(false);
    StartRoutine(DelayPlayAnim());
}

Routine PopupTreasureItem::DelayPlayAnim() {
    co_await Frames(2);
    m_cover->Play("idle", true);
}

void PopupTreasureItem::Open(SpriteRef icon, int quantity) {
    m_giftIcon->SetSprite(icon);
    m_giftIcon->FitContent();
    m_text->SetText(quantity > 0 ? fmt::format("+{}", quantity) : "");
    OpenCover();
}

void PopupTreasureItem::Open(int skin, PlayerType hero) {
    m_giftIcon->GetNode().SetActive(false);
    m_text->SetText("");
    // Any other player type gets no figure and no text, but its cover still opens.
    if (IsHero(hero)) {
        const Ref<Rig> figure = ForHero(hero, m_skeletalCow, m_skeletalPig, m_skeletalChick);
        figure->GetNode().SetActive(true);
        StartRoutine(IDelaySetSkin(figure, skin));
    }
    OpenCover();
}

Routine PopupTreasureItem::IDelaySetSkin(Ref<Rig> figure, int skin) {
    // The figure is a by-value parameter and so lives in the coroutine's frame across this wait;
    // the static routine needs nothing from the chest.
    co_await Frames(3);
    GameExtension::SetSkin(*figure, skin);
}

void PopupTreasureItem::OpenCover() {
    m_cover->Play("open");
    StartRoutine(IWaitSoundGift());
}

Routine PopupTreasureItem::IWaitSoundGift() {
    co_await Seconds(GIFT_SOUND_DELAY);
    SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN);
}

void PopupTreasureItem::OnComplete(const RigEntry& entry) {
    if (entry.Name() != "open") return;
    m_cover->GetNode().SetActive(false);
    m_gift->SetActive(true);
}

void PopupTreasureItem::BlinkChest() {
    StartRoutine(IBlinkChest(BLINK_SECONDS));
}

Routine PopupTreasureItem::IBlinkChest(float seconds) {
    // Each round takes 0.2 s and ends on white. From 0.5 the rest goes 0.3, 0.1, -0.1, so there
    // are three flashes in 0.6 s.
    for (; seconds > 0; seconds -= 2 * HALF_BLINK) {
        Tweens::Tint(*m_cover, {1, 0, 0}, HALF_BLINK);
        co_await Seconds(HALF_BLINK);
        Tweens::Tint(*m_cover, {1, 1, 1}, HALF_BLINK);
        co_await Seconds(HALF_BLINK);
    }
}

}  // namespace grove
