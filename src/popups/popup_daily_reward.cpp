/*
 * Offers seven gifts in order, one a calendar day, and pays each plain or doubled. The store keeps
 * the index of the last claimed day and the time of that claim; HasReward loads both into the
 * fields and tells whether another gift is due. InitRewards paints the cards and picks the buttons
 * from that answer. Claim asks HasReward again, pays, stores the new day and has everything
 * painted anew. A doubled claim arrives as an event once a video was asked for, a plain one
 * straight from its button.
 */
#include "popups/popup_daily_reward.h"

#include "core/coroutine_helper.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/player_prefs_extension.h"
#include "core/sound_manager.h"
#include "core/ui/show_after.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace grove {
namespace {

constexpr const char* KEY_COUNT = "daily-rewards-count";
constexpr const char* KEY_TIME = "daily-rewards-time";

// In seconds, like the delay below.
constexpr float PLAIN_CLAIM_DELAY = 2;
constexpr float HEARTS_AFTER_COINS_DELAY = 1.5f;

struct Gift {
    int coins = 0;
    int hearts = 0;
    int skin = 0;  ///< 0 for none. A skin cannot be doubled.
    PlayerType hero = PlayerType::Cow;
};

/// The cards of the prefab show the same.
constexpr std::array<Gift, 7> GIFTS{{
    {.coins = 1000},
    {.skin = 2, .hero = PlayerType::Chick},
    {.hearts = 5},
    {.coins = 5000},
    {.skin = 3, .hero = PlayerType::Pig},
    {.hearts = 10},
    {.coins = 10000, .hearts = 10},
}};
// The index 6: a stored count of 6 means that the series is finished.
constexpr int LAST_DAY = GIFTS.size() - 1;

/// What the day pays today: a skin that the player has already comes as coins instead.
Gift PaidOn(int day) {
    const Gift& gift = GIFTS[day];
    // The answer changes once the skin is owned, so Claim has to call this before it pays.
    if (gift.skin <= 0 || !MainModel::HasSkin(gift.skin, gift.hero)) return gift;
    return {.coins = MainModel::SKIN_STAND_IN_COINS};
}

/// A skin day that is still ahead shows what it will pay.
void ShowGift(const Node& day, int index) {
    // Cards of coin and heart days are left as the prefab has them, and so is a skin card that
    // lacks one of the children.
    if (GIFTS[index].skin <= 0) return;
    Node* skin = day.FindChild("card/window/skin");
    Node* standIn = day.FindChild("card/window/stand-in");
    Node* amount = day.FindChild("card/amount");
    if (!skin || !standIn || !amount || !amount->Get<Label>()) return;
    const Gift paid = PaidOn(index);
    skin->SetActive(paid.skin > 0);
    standIn->SetActive(paid.skin <= 0);
    amount->Get<Label>()->SetText(paid.skin > 0 ? "Skin" : std::to_string(paid.coins));
}

/// Counted from 1970; it changes at local midnight, in the summer or winter time of that moment.
double LocalDay(double time) {
    constexpr double DAY_SECONDS = 86400;
    // With an offset of 7200 seconds, 79000 gives 86200 and so day 0, while 79200 gives 86400 and
    // so day 1.
    return std::floor((time + platform::Get().clock.UtcOffset(time)) / DAY_SECONDS);
}

/// The hearts are the player's from the claim on; they only fly in after the coins.
Routine DelayBonusHeart(int hearts) {
    co_await Seconds(HEARTS_AFTER_COINS_DELAY);
    MainController::BonusHeart(hearts, false);
}

// A skin comes first and ignores the ratio. Otherwise the ratio multiplies coins and hearts alike:
// the last day at 2 pays 20000 coins and 20 hearts.
void Pay(const Gift& gift, int ratio) {
    if (gift.skin > 0) {
        MainController::BuyCoinSkin(0, gift.skin, gift.hero);
        MainController::AutoEquipSkin(gift.skin, gift.hero);
    } else if (gift.coins > 0) {
        MainController::BonusCoin(gift.coins * ratio, true);
        if (gift.hearts > 0) {
            MainModel::UpdateHeart(gift.hearts * ratio);
            // Not a routine of the popup, because InitRewards stops those right after the payment.
            CoroutineHelper::NewCoroutine(DelayBonusHeart(gift.hearts * ratio));
        }
    } else {
        MainController::UpdateHeart(gift.hearts * ratio);
    }
}

// The check and the lock are opposites and change together; if either is missing, the other is
// left alone.
void MarkDay(const Node& day, bool current, bool claimed) {
    if (Node* glow = day.FindChild("glow")) glow->SetActive(current);
    Node* check = day.FindChild("check");
    Node* lock = day.FindChild("lock");
    if (!check || !lock) return;
    check->SetActive(claimed);
    lock->SetActive(!claimed);
}

}  // namespace

GROVE_COMPONENT(PopupDailyReward);

void PopupDailyReward::Describe(Fields& fields) {
    fields.Require("m_days", m_days);
    fields.Require("m_buttonClaim", m_buttonClaim);
    fields.Require("m_buttonClaimX2", m_buttonClaimX2);
    fields.Require("m_buttonClaimSkin", m_buttonClaimSkin);
    fields.Handler("ClaimOnclick", &PopupDailyReward::ClaimOnclick);
    fields.Handler("ClaimX2Onclick", &PopupDailyReward::ClaimX2Onclick);
    fields.Handler("CloseOnclick", &PopupDailyReward::CloseOnclick);
}

void PopupDailyReward::OnBuild() {
    // The days and the gifts are read with the same index, so the two lists must have one length.
    RefuseIf(m_days.size() != GIFTS.size(), "m_days is the seven days, in order");
}

void PopupDailyReward::OnEnable() {
    MainController::claimX2DailyRewardEvent.Add(this, &PopupDailyReward::OnClaimX2);
    InitRewards();
}

void PopupDailyReward::OnDisable() {
    MainController::claimX2DailyRewardEvent.Remove(this);
}

bool PopupDailyReward::HasReward() {
    // -1 stands for no claim yet. The clamp keeps any stored number usable as an index after the
    // one step forward that a due gift allows.
    m_count = std::clamp(platform::Prefs().GetInt(KEY_COUNT, -1), -1, LAST_DAY);
    m_time = PlayerPrefsExtension::GetSeconds(KEY_TIME, 0);
    return m_count < LAST_DAY && LocalDay(m_time) != LocalDay(platform::Now());
}

void PopupDailyReward::InitRewards() {
    const bool due = HasReward();
    // From here m_count is the day on offer. With 1 stored and a gift due it becomes 2: days 0 and
    // 1 are claimed and day 2 glows unclaimed. With nothing due it stays 1, and that day glows as
    // claimed.
    if (due) ++m_count;
    for (int day = 0; day <= LAST_DAY; ++day) {
        const bool claimed = day == m_count ? !due : day < m_count;
        MarkDay(*m_days[day], day == m_count, claimed);
        if (!claimed) ShowGift(*m_days[day], day);
    }

    // Judged by what is paid, not by what the table lists: a skin day whose skin is already owned
    // pays coins and can be doubled.
    const bool canDouble = due && PaidOn(m_count).skin == 0;
    m_buttonClaimX2->GetNode().SetActive(canDouble);
    m_buttonClaimSkin->SetActive(due && !canDouble);
    m_buttonClaim->GetNode().SetActive(false);
    // A plain button still waiting to appear is called off here; otherwise it would turn up after
    // the doubled claim had already spent the day.
    StopAllRoutines();
    if (canDouble) StartRoutine(ShowAfter(m_buttonClaim->GetNode(), PLAIN_CLAIM_DELAY));
}

void PopupDailyReward::Claim(int ratio) {
    // This also takes back the step that InitRewards made: the stored index is loaded again, so
    // the increment below lands on the day on offer and does not skip one. A second claim on the
    // same day ends here.
    if (!HasReward()) return;
    // The day is spent in the save that pays it.
    platform::Prefs().InOneFlush([&] {
        Pay(PaidOn(++m_count), ratio);
        m_time = platform::Now();
        platform::Prefs().SetInt(KEY_COUNT, m_count);
        PlayerPrefsExtension::SetSeconds(KEY_TIME, m_time);
    });
    MainController::ClosePopup(PopupType::DailyReward, true);
    InitRewards();
}

void PopupDailyReward::OnClaimX2() {
    Claim(2);
}

void PopupDailyReward::ClaimOnclick() {
    SoundManager::PlayClick();
    Claim(1);
}

void PopupDailyReward::ClaimX2Onclick() {
    SoundManager::PlayClick();
    // Nothing is paid here; OnClaimX2 does that when claimX2DailyRewardEvent is raised.
    AdsManager::Instance->ShowVideoReward({this, MainController::ClaimX2DailyReward});
}

void PopupDailyReward::CloseOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::DailyReward, true);
}

}  // namespace grove
