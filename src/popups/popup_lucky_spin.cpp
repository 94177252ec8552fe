/*
 * Runs a wheel of ten segments, paid for with a stored spin or a video. Spin picks the number of
 * steps, works out at once which segment will end under the arrow, and records that prize as owed
 * before the turn begins. When the turn ends, SpinComplete frees the buttons and ShowResult pays
 * the prize and clears the debt. m_reward and m_skinPrize carry the outcome from Spin to
 * ShowResult, and m_reward also serves the offer to double it. m_spining keeps a second turn from
 * starting during the first.
 */
#include "popups/popup_lucky_spin.h"

#include <fmt/format.h>

#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "home/hero_trio.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace grove {
namespace {

// Besides naming a child of the result, this icon is how the code recognises the skin segment.
constexpr std::string_view SKIN_ICON = "icon-skin";

// The segment is the name of the wheel's node, and the icon that of a child of the result's
// "content". The skin segment has no coins or hearts; its prize is drawn in Spin.
struct Prize {
    std::string_view segment;
    int coins;
    int hearts;
    std::string_view icon;
    std::string_view text;
};

/// The segments of the prefab show the same.
constexpr std::array<Prize, 10> PRIZES{{
    {"1", 100, 0, "icon-coin", "+100 COINS"},
    {"2", 0, 1, "icon-heart", "+1 HEART"},
    {"3", 200, 0, "icon-coin-big", "+200 COINS"},
    {"4", 0, 2, "icon-heart-big", "+2 HEARTS"},
    {"5", 100, 0, "icon-coin", "+100 COINS"},
    {"6", 500, 2, "icon-coin-heart", "+500 COINS\n+2 HEARTS"},
    {"7", 500, 0, "icon-coin-big", "+500 COINS"},
    {"8", 0, 1, "icon-heart", "+1 HEART"},
    {"9", 100, 0, "icon-coin", "+100 COINS"},
    {"10", 0, 0, SKIN_ICON, "1 SKIN"},
}};

/// What the skin segment pays once the player owns every skin that it gives.
constexpr std::string_view SKIN_STAND_IN = "7";
// Index 6 is the segment "7" named above, so a change to the table that breaks this pairing does
// not compile.
static_assert(PRIZES[6].coins == MainModel::SKIN_STAND_IN_COINS);

// 36 degrees: ten steps are one full turn.
constexpr float STEP_DEGREES = 360.f / PRIZES.size();
// Six full turns at least. Only whole steps are used, so the wheel comes to rest on a segment and
// not between two.
constexpr int FEWEST_STEPS = 60;
constexpr int MOST_STEPS = 70;
// Seven full turns and one step, counted from the angle 0 that OnEnable sets.
constexpr int FIRST_SPIN_STEPS = 71;  ///< Every player's first prize is the segment to the left of the arrow.
constexpr float SPIN_SECONDS = 6;

/// Null for a name that is not on the list.
const Prize* PrizeOf(std::string_view segment) {
    const auto found = std::ranges::find(PRIZES, segment, &Prize::segment);
    return found == PRIZES.end() ? nullptr : &*found;
}

// A skin prize has zeros for both and gets nothing here; UnlockSkin hands it over.
void Pay(const Prize& prize) {
    if (prize.coins > 0) MainController::UpdateCoin(prize.coins);
    if (prize.hearts > 0) MainController::UpdateHeart(prize.hearts);
}

}  // namespace

GROVE_COMPONENT(PopupLuckySpin);

void PopupLuckySpin::Describe(Fields& fields) {
    fields.Require("m_spin", m_spin);
    fields.Add("m_spinBorder", m_spinBorder);
    fields.Require("m_buttonSpin", m_buttonSpin);
    fields.Require("m_buttonSpinAds", m_buttonSpinAds);
    fields.Require("m_textSpinCount", m_textSpinCount);
    fields.Require("m_arrow", m_arrow);
    fields.Require("m_pointer", m_pointer);
    fields.Require("m_rewards", m_rewards);
    fields.Require("m_result", m_result);
    fields.Require("m_textResult", m_textResult);
    fields.Require("m_buttonX2Reward", m_buttonX2Reward);
    fields.Require("m_buttonNoThank", m_buttonNoThank);
    fields.Require("m_buttonGot", m_buttonGot);
    fields.Require("m_buttonBack", m_buttonBack);
    fields.Require("m_chest", m_chest);
    fields.Handler("SpinOnclick", &PopupLuckySpin::SpinOnclick);
    fields.Handler("SpinAdsOnclick", &PopupLuckySpin::SpinAdsOnclick);
    fields.Handler("X2RewardOnclick", &PopupLuckySpin::X2RewardOnclick);
    fields.Handler("GotOnclick", &PopupLuckySpin::GotOnclick);
    fields.Handler("CloseOnclick", &PopupLuckySpin::CloseOnclick);
}

void PopupLuckySpin::Verify() {
    for (const Prize& prize : PRIZES) {
        const std::string path = fmt::format("content/{}", prize.icon);
        RefuseIf(!m_result->FindChild(path), "m_result has no child " + path);
    }
    // Tries each of the ten resting places. SegmentAt takes the first segment that touches the
    // arrow, so exactly one may do so at each stop, or the prize would depend on the order of the
    // list.
    for (size_t step = 0; step < PRIZES.size(); ++step) {
        m_spin->SetLocalAngle(-STEP_DEGREES * static_cast<float>(step));
        const auto found =
            std::ranges::count_if(m_rewards, [&](const auto& segment) { return IsUnderArrow(*segment); });
        RefuseIf(found != 1, fmt::format("after {} steps {} segments are under the arrow", step, found));
    }
    m_spin->SetLocalAngle(0);
}

void PopupLuckySpin::OnEnable() {
    MainController::updateSpinEvent.Add(this, &PopupLuckySpin::OnUpdateSpin);
    MainController::doLuckySpinEvent.Add(this, &PopupLuckySpin::OnSpin);
    m_spining = false;
    m_spin->SetLocalAngle(0);
    m_result->SetActive(false);
    m_buttonBack->SetActive(true);
    m_chest->SetActive(MainModel::spinQuatity > 0);
    OnUpdateSpin();
}

void PopupLuckySpin::OnDisable() {
    MainController::updateSpinEvent.Remove(this);
    MainController::doLuckySpinEvent.Remove(this);
}

// Where the wheel will stop, and what it pays, are settled when it starts to turn. A game closed meanwhile has it stop
// there at once, and pays that.
void PopupLuckySpin::OnAppQuit() {
    if (!m_spining) return;
    m_turn.Seek(SPIN_SECONDS);
    m_turn.Kill();
    SpinComplete();
}

void PopupLuckySpin::OnUpdateSpin() {
    // Just one of the two spin buttons shows: the plain one while spins are left, the video one at
    // zero.
    m_textSpinCount->SetText(fmt::format("({})", MainModel::spinQuatity));
    m_buttonSpin->GetNode().SetActive(MainModel::spinQuatity > 0);
    m_buttonSpinAds->GetNode().SetActive(MainModel::spinQuatity <= 0);
}

// The way in after a video: unlike SpinOnclick, it takes no spin from the count.
void PopupLuckySpin::OnSpin() {
    Spin();
}

void PopupLuckySpin::Spin() {
    if (std::exchange(m_spining, true)) return;
    m_soundSpin = SoundManager::PlaySound(GameConstant::AUDIO_SPIN_START);
    m_buttonSpin->SetInteractable(false);
    m_buttonSpinAds->SetInteractable(false);
    m_buttonBack->SetActive(false);

    int steps = Random::Range(FEWEST_STEPS, MOST_STEPS + 1);
    // Asked before the flag is written below, which happens in the same save as the debt.
    const bool first = !MainModel::firstUseWheel();
    if (first) steps = FIRST_SPIN_STEPS;
    const float turn = -STEP_DEGREES * static_cast<float>(steps);

    // The prize is settled now, and stored as owed with the spin spent: a game killed during the turn is paid at the
    // next launch, and a spin once turned is never handed back.
    m_reward = SegmentAt(m_spin->LocalAngle() + turn);
    const Prize* prize = PrizeOf(m_reward);
    // ShowResult unlocks whatever skin is held here, so one left from an earlier spin must not
    // survive into this one.
    m_skinPrize.reset();
    // The draw is made only for the skin segment, and for any hero. It comes back empty when no
    // skin is left to give.
    if (prize && prize->icon == SKIN_ICON &&
        !(m_skinPrize = MainModel::DrawLackingSkin(std::nullopt, MainModel::IsPlainSkin))) {
        // Every skin the wheel gives is owned: the segment pays the biggest coin prize, and may pay it again.
        m_reward = SKIN_STAND_IN;
        prize = PrizeOf(m_reward);
    }
    platform::Prefs().InOneFlush([&] {
        if (first) MainModel::UpdateFirstUseWheel(true);
        if (prize) MainModel::OweSpinPrize({prize->coins, prize->hearts, m_skinPrize});
    });

    // The handle is kept so that OnAppQuit can bring the turn to its end.
    m_turn = Tweens::RotateBy(*m_spin, turn, SPIN_SECONDS)
                 .SetEase(Ease::InOutQuint)
                 .OnUpdate({this, &PopupLuckySpin::FlickPointer})
                 .OnComplete({this, &PopupLuckySpin::SpinComplete});
}

void PopupLuckySpin::FlickPointer() {
    // In degrees of the wheel within one step. A peg passes half-way, and drags the tip a little beyond.
    constexpr float FURTHEST_AT = 20;
    constexpr float CONTACT = 7;
    constexpr float LEVERAGE = 4;
    // The wheel turns towards negative angles, hence the sign.
    const float turned = std::fmod(-m_spin->LocalAngle(), STEP_DEGREES);
    // At 20 degrees into a step the pointer tilts by 4 * 7 = 28, at 16 by 4 * 3 = 12, and up to 13
    // or from 27 not at all. A wheel at rest is at 0 in its step, which leaves the pointer
    // straight.
    m_pointer->SetLocalAngle(LEVERAGE * std::max(0.f, CONTACT - std::abs(turned - FURTHEST_AT)));
}

void PopupLuckySpin::SpinComplete() {
    m_chest->SetActive(false);
    m_spining = false;
    // Usable again already, though ShowResult hides both buttons until HideResult brings one back.
    m_buttonSpin->SetInteractable(true);
    m_buttonSpinAds->SetInteractable(true);
    m_buttonBack->SetActive(true);

    ShowResult(m_reward);
}

bool PopupLuckySpin::IsUnderArrow(const Collider& segment) const {
    return segment.Bounds().Overlaps(m_arrow->Bounds());
}

// Turns the real wheel to the angle, tests the colliders there, and turns it back before
// returning. Without the way back the animation would start from the end. If no segment touches
// the arrow, the previous reward is returned.
std::string PopupLuckySpin::SegmentAt(float angle) const {
    const float now = m_spin->LocalAngle();
    m_spin->SetLocalAngle(angle);
    const auto under = std::ranges::find_if(m_rewards, [&](const auto& segment) { return IsUnderArrow(*segment); });
    m_spin->SetLocalAngle(now);
    return under == m_rewards.end() ? m_reward : (*under)->GetNode().name;
}

void PopupLuckySpin::ShowResult(const std::string& segment) {
    SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN);
    m_result->SetActive(true);
    Node& content = *m_result->FindChild("content");
    content.SetLocalScale(0);
    Tweens::Scale(content, 1, 0.25f).SetEase(Ease::OutBack);

    const Prize* prize = PrizeOf(segment);
    const bool isSkin = prize && prize->icon == SKIN_ICON;
    // Several segments share an icon, as "1", "5" and "9" do. Comparing icons and not segments
    // keeps a later entry from hiding the one just shown.
    for (const Prize& other : PRIZES) content.FindChild(other.icon)->SetActive(prize && other.icon == prize->icon);
    // A skin has a single button to accept it, as it cannot be doubled. The coins paid in place of
    // a skin count as an ordinary prize here.
    m_buttonX2Reward->SetActive(!isSkin);
    m_buttonNoThank->SetActive(!isSkin);
    m_buttonGot->SetActive(isSkin);
    m_buttonSpin->GetNode().SetActive(false);
    m_buttonSpinAds->GetNode().SetActive(false);
    // Spin recorded no debt for an unknown segment either, so there is nothing to pay or clear.
    if (!prize) return;

    // Payment and cleared debt go into one save. Apart, a game killed between them would pay the
    // prize again at the next launch, or lose it.
    platform::Prefs().InOneFlush([&] {
        Pay(*prize);
        if (m_skinPrize) UnlockSkin(*content.FindChild(SKIN_ICON), *m_skinPrize);
        MainModel::ClearSpinPrize();
    });
    m_textResult->SetText(prize->text);
}

// The icon node must carry a HeroTrio, which is dressed to show the hero in the new skin. The
// price is 0 because the spin has paid for it.
void PopupLuckySpin::UnlockSkin(const Node& icon, MainModel::SkinGift prize) {
    MainController::BuyCoinSkin(0, prize.skin, prize.hero);
    HeroTrio& heroes = *icon.Get<HeroTrio>();
    heroes.ShowOnly(prize.hero);
    heroes.Wear(prize.hero, prize.skin);
    MainController::AutoEquipSkin(prize.skin, prize.hero);
}

void PopupLuckySpin::HideResult() {
    m_result->SetActive(false);
    m_buttonNoThank->SetActive(false);
    // ShowResult hid both spin buttons; this brings back the one that fits the spins left.
    OnUpdateSpin();
}

void PopupLuckySpin::SpinOnclick() {
    SoundManager::PlayClick();
    // Spin never touches the count itself, so the spin is taken here. Both buttons are locked
    // during a turn, which keeps a press from costing a spin that the guard in Spin would ignore.
    MainController::UpdateSpin(-1);
    Spin();
}

void PopupLuckySpin::SpinAdsOnclick() {
    SoundManager::PlayClick();
    AdsManager::Instance->ShowVideoReward({this, MainController::DoLuckySpin});
    TrackingManager::LuckySpin();
}

void PopupLuckySpin::X2RewardOnclick() {
    SoundManager::PlayClick();
    const Prize* prize = PrizeOf(m_reward);
    // Doubling means paying the same prize once more, as ShowResult has already paid it. The
    // callback has no owner and holds only a pointer into the constant table, so it does not need
    // the popup to be there when the video ends.
    if (prize && prize->icon != SKIN_ICON) AdsManager::Instance->ShowVideoReward({NO_OWNER, [prize] { Pay(*prize); }});
    TrackingManager::LuckySpinX2();
    // The result closes at once, without waiting for the video.
    HideResult();
}

void PopupLuckySpin::GotOnclick() {
    SoundManager::PlayClick();
    HideResult();
}

void PopupLuckySpin::CloseOnclick() {
    SoundManager::PlayClick();
    // Neither the wheel's tween nor the spin sound is left running once the popup closes.
    Tweens::Kill(m_spin.Get());
    if (m_soundSpin) m_soundSpin->Destroy();
    MainController::ClosePopup(PopupType::LuckySpin, true);
}

}  // namespace grove
