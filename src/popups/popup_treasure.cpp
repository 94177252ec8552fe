/*
 * Lets the player spend treasure keys on chests, each of which takes a random gift out of
 * `m_gifts`. A tap sends a key flying and starts IWaitClaimReward, which spends the key and pays
 * at once but opens the chest only when the flight is over. Until then the gift stands in
 * `m_owed`, paid but not yet shown; closing the popup or claiming the double shows what is left
 * there. Coins won are added up in `m_totalReward`, which the video pays once more.
 */
#include "popups/popup_treasure.h"

#include "core/game_constant.h"
#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/base/random.h"
#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "popups/popup_treasure_item.h"
#include "popups/popup_treasure_key.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

#include <algorithm>
#include <span>

namespace grove {
namespace {

using Skins = std::span<const int>;

// Indices into `m_spriteGifts`; the last one is their number, which OnBuild compares with the
// list.
enum GiftSprite { ONE_HEART, TWO_HEARTS, COINS, GIFT_SPRITES };

constexpr Vec2 KEY_HOP{1, 1};
constexpr float KEY_DELAY = 0.1f;
constexpr float KEY_SECONDS_PER_UNIT = 0.25f;

}  // namespace

GROVE_COMPONENT(PopupTreasure);

void PopupTreasure::Describe(Fields& fields) {
    fields.Require("m_fillAmountButtonGet", m_fillAmountButtonGet);
    fields.Require("m_fillAmountButtonClaimX2", m_fillAmountButtonClaimX2);
    fields.Require("m_buttonGet", m_buttonGet);
    fields.Require("m_buttonClaimX2", m_buttonClaimX2);
    fields.Require("m_buttonBack", m_buttonBack);
    fields.Require("m_skeletalChick", m_skeletalChick);
    fields.Require("m_skeletalPig", m_skeletalPig);
    fields.Require("m_skeletalCow", m_skeletalCow);
    fields.Require("m_prizeStandIn", m_prizeStandIn);
    fields.Require("m_textKeys", m_textKeys);
    fields.Require("m_rectBoardKeys", m_rectBoardKeys);
    fields.Require("m_fireWorkEffect", m_fireWorkEffect);
    fields.Require("m_keyTrail", m_keyTrail);
    fields.Require("m_objectItems", m_objectItems);
    fields.Require("m_treasureKeys", m_treasureKeys);
    fields.Require("m_spriteGifts", m_spriteGifts);
    fields.Handler("ItemOnclick", &PopupTreasure::ItemOnclick);
    fields.Handler("GetKeyOnclick", &PopupTreasure::GetKeyOnclick);
    fields.Handler("ClaimX2RewardOnclick", &PopupTreasure::ClaimX2RewardOnclick);
    fields.Handler("BackOnclick", &PopupTreasure::BackOnclick);
}

void PopupTreasure::OnBuild() {
    // A chest takes its gift out of the pool, so with fewer gifts than chests the last taps would
    // draw from an empty one.
    RefuseIf(m_objectItems.size() != M_GIFTS_REWARD.size(), "m_objectItems needs a chest for each of the nine gifts");
    RefuseIf(std::ssize(m_treasureKeys) != static_cast<int>(KeyQuantity::Five), "m_treasureKeys needs five keys");
    RefuseIf(m_spriteGifts.size() != GIFT_SPRITES, "m_spriteGifts needs one heart, two hearts and coins");
}

void PopupTreasure::Verify() {
    const auto require = [](const Rig& rig, Skins skins) {
        // The rigs name their skins by number, written as text. Each must have the first of the
        // cow's skins besides those of its own hero.
        rig.RequireSkins({std::to_string(M_SKIN_COW.front())});
        for (const int skin : skins) rig.RequireSkins({std::to_string(skin)});
    };
    require(*m_skeletalCow, M_SKIN_COW);
    require(*m_skeletalPig, M_SKIN_PIG);
    require(*m_skeletalChick, M_SKIN_CHICK);
}

void PopupTreasure::OnCreate() {
    for (const PlayerType hero : HEROES) PreviewOf(hero).GetNode().SetActive(false);
    m_prizeStandIn->SetActive(false);
}

void PopupTreasure::OnEnable() {
    // One key however many the level gave, and with it the keys that no chest took before, which a game closed
    // under this popup keeps.
    const int found = MainModel::levelResult ? std::max(MainModel::levelResult->treasureKeys, 0) : 0;
    // With 5 keys of which the level gave 3, the 2 older ones stay and one is added, which makes
    // 3. Without a level result nothing is found and the count stays as it is.
    MainModel::keyQuantity = std::max(MainModel::keyQuantity - found, 0) + std::min(found, 1);
    MainModel::SaveAllInfo();
    // Drawn once for the whole opening, before the preview is started, so that the skin on show is
    // the one a chest pays.
    GetRandomSkin();
    m_gifts.insert(m_gifts.end(), M_GIFTS_REWARD.begin(), M_GIFTS_REWARD.end());

    // The board has a slot for each of them.
    for (const KeyQuantity slots : {KeyQuantity::One, KeyQuantity::Three, KeyQuantity::Five}) {
        // Ends at the smallest board that fits: 2 keys take the one with three slots. With 7 keys
        // the loop runs out and leaves the board of five.
        m_keyQuantity = slots;
        if (MainModel::keyQuantity <= Slots()) break;
    }
    if (m_keyQuantity != KeyQuantity::One) {
        UpdateTreasureKey(true);
        UpdateTextKey();
        // A slot more than the keys shows as spent, as keys are spent from the right.
        for (int i = Slots() - 1; i >= MainModel::keyQuantity; --i) m_treasureKeys[i]->opened = true;
    }
    OnUpdateKey();
    StartRoutine(IDelayAvatar(m_skin, m_skinType));
    for (const Ref<PopupTreasureItem>& chest : m_objectItems) chest->Init();

    MainController::updateKeyTreasureEvent.Add(this, &PopupTreasure::OnUpdateKey);
    MainController::claimX2TreasureEvent.Add(this, &PopupTreasure::OnClaimX2Treasure);
    TrackingManager::TreasureOpen();
}

void PopupTreasure::OnDisable() {
    // Unsubscribes first, so that nothing below can call back into a popup that is closing.
    MainController::updateKeyTreasureEvent.Remove(this);
    MainController::claimX2TreasureEvent.Remove(this);
    // Gifts whose keys are still in the air are paid already; this brings the coin and heart
    // displays up to date.
    ShowAllOwed();
    // Keys left over are lost when the popup closes, but kept when the game itself quits, for the
    // next opening to count in.
    if (!m_appQuitting) MainController::UpdateKeyTreasure(-MainModel::keyQuantity);
}

Rig& PopupTreasure::PreviewOf(PlayerType hero) const {
    return *ForHero(hero, m_skeletalCow, m_skeletalPig, m_skeletalChick);
}

void PopupTreasure::GetRandomSkin() {
    m_skinType = Random::Pick(HEROES);
    const auto inTreasure = [](const StoreSkinConfig& entry, PlayerType hero) {
        // Looks in the list of the entry's own hero, as the same number may stand for a different
        // skin with another one.
        return std::ranges::count(ForHero<const Skins>(hero, M_SKIN_COW, M_SKIN_PIG, M_SKIN_CHICK), entry.skin) > 0;
    };
    const std::optional<MainModel::SkinGift> prize = MainModel::DrawLackingSkin(m_skinType, inTreasure);
    m_skinType = prize ? prize->hero : m_skinType;
    m_skin = prize ? prize->skin : MainModel::NO_SKIN;
}

Routine PopupTreasure::IDelayAvatar(int skin, PlayerType hero) {
    co_await Frames(2);
    if (skin == MainModel::NO_SKIN) {
        // Shown in place of a skin once none is left to win. The amount is the constant that Pay
        // uses, so the sign and the payment agree.
        m_prizeStandIn->SetActive(true);
        if (Label* amount = m_prizeStandIn->GetInChildren<Label>())
            amount->SetText("+" + std::to_string(MainModel::SKIN_STAND_IN_COINS));
        co_return;
    }
    PreviewOf(hero).GetNode().SetActive(true);
    GameExtension::SetSkin(PreviewOf(hero), skin);
}

void PopupTreasure::ItemOnclick(Button& chest) {
    SoundManager::PlayClick();
    PopupTreasureItem& item = *chest.Get<PopupTreasureItem>();
    if (MainModel::keyQuantity <= 0) {
        ShakeAndScaleNotEnoughKeys(item);
        return;
    }
    // Off before the draw, so a second tap cannot spend another key on this chest.
    // IWaitClaimReward relies on it too, as it finds its gift in `m_owed` by the chest.
    chest.SetInteractable(false);

    const auto drawn = m_gifts.begin() + Random::Range(0, static_cast<int>(m_gifts.size()));
    // Copied before the erase, after which the iterator no longer points at this gift.
    const GiftReward gift = *drawn;
    m_gifts.erase(drawn);

    // Keys kept beyond the board's five slots fly from the board itself.
    const PopupTreasureKey* key = NextKey();
    const float duration = MoveKeyTrail(key ? key->Position() : m_rectBoardKeys->Position(), chest.Position());
    // The routine marks the next key as opened, so the trail must have read that key's position
    // before.
    StartRoutine(IWaitClaimReward(&item, gift, duration));
}

// Sends a copy of the key to the chest by way of a small hop and returns the flight time, which
// grows with the distance. From (0, 0) to (1, 5) the bend lies at (1, 1), the legs measure about
// 1.41 and 4, and at 0.25 seconds per unit that makes about 1.35 seconds. The copy destroys itself
// on arrival.
float PopupTreasure::MoveKeyTrail(Vec2 from, Vec2 to) {
    Node& key = Instantiate(*m_keyTrail, from, &GetNode());
    key.SetActive(true);
    const Vec2 bend = from + KEY_HOP;
    const float duration = KEY_SECONDS_PER_UNIT * (KEY_HOP.Length() + (to - bend).Length());
    Tweens::Path(key, {bend, to}, duration, PathKind::CatmullRom)
        .SetEase(Ease::InCubic)
        .SetDelay(KEY_DELAY)
        .OnComplete({&key, [&key] { key.Destroy(); }});
    return duration;
}

// Chest and gift come by value, because the routine goes on long after ItemOnclick and its locals
// are gone.
Routine PopupTreasure::IWaitClaimReward(Ref<PopupTreasureItem> chest, GiftReward gift, float duration) {
    if (PopupTreasureKey* key = NextKey()) key->opened = true;
    OwedGift owed{chest, gift};
    // A kill leaves the key unspent, or spent with its gift paid: the flight only shows what the chest held.
    platform::Prefs().InOneFlush([&] {
        MainModel::UpdateKeyTreasure(-1);
        owed.amount = Pay(gift);
        MainModel::SaveAllInfo();
    });
    MainController::updateKeyTreasureEvent.Raise();
    // Listed only once it is paid, so whoever empties the list has nothing but showing left to do.
    m_owed.push_back(owed);

    co_await Seconds(duration);
    const auto isThisOne = [&](const OwedGift& flying) { return flying.chest.Get() == chest.Get(); };
    // Nothing erased means that ShowAllOwed was faster and has shown this gift; showing it here
    // again would open the chest twice.
    if (std::erase_if(m_owed, isThisOne) > 0) Show(owed);
}

// Gives the gift and returns the amount for the chest to show, 0 for a skin. Coins and hearts
// change in the model alone; Show raises their events when the key has landed.
int PopupTreasure::Pay(GiftReward gift) {
    const auto payCoins = [this](int coins) {
        MainModel::UpdateTotalCoin(coins);
        m_totalReward += coins;
        return coins;
    };
    switch (gift) {
        // Cut down to the hundred, so 250 pays 200, and 100, 200 and 300 are equally likely.
        case Coin:
            // 400 comes up only once in 301 draws.
            return payCoins(Random::Range(100, 401) / 100 * 100);
        case Heart: {
            // The draw is 1 to 4: three of the four values give one heart, the 4 gives two.
            const int hearts = Random::Range(1, 5) < 4 ? 1 : 2;
            MainModel::UpdateHeart(hearts);
            return hearts;
        }
        case Skin:
            // These go through `payCoins` as well and so count towards the double.
            if (m_skin == MainModel::NO_SKIN) return payCoins(MainModel::SKIN_STAND_IN_COINS);
            MainController::BuyCoinSkin(0, m_skin, m_skinType);
            MainController::AutoEquipSkin(m_skin, m_skinType);
            return 0;
    }
    return 0;
}

// Tests `m_skin` just as Pay did, to tell a skin from the coins in its place. Both see the same
// value, as it is drawn only in OnEnable and OnDisable has emptied `m_owed` before that.
void PopupTreasure::Show(const OwedGift& owed) {
    PopupTreasureItem& chest = *owed.chest;
    if (owed.gift == Heart) {
        MainController::updateHeartEvent.Raise(MainModel::totalHeart, std::nullopt);
        chest.Open(m_spriteGifts[owed.amount == 1 ? ONE_HEART : TWO_HEARTS], owed.amount);
    } else if (owed.gift == Skin && m_skin != MainModel::NO_SKIN) {
        StartRoutine(IFireWork(m_skeletalCow->Position()));
        chest.Open(m_skin, m_skinType);
    } else {
        MainController::updateCoinEvent.Raise(MainModel::totalCoin);
        chest.Open(m_spriteGifts[COINS], owed.amount);
    }
}

void PopupTreasure::ShowAllOwed() {
    // The list is emptied before the first gift is shown, so a flight that ends later finds its
    // entry gone.
    for (const OwedGift& owed : std::exchange(m_owed, {})) Show(owed);
}

Routine PopupTreasure::IFireWork(Vec2 position) {
    m_fireWorkEffect->SetPosition(position);
    // Switched off and on again to start the effect anew if it is still running.
    m_fireWorkEffect->SetActive(false);
    m_fireWorkEffect->SetActive(true);
    co_await Seconds(0.5f);
    SoundManager::PlaySound(GameConstant::AUDIO_CHEER);
    co_await Seconds(3);
    m_fireWorkEffect->SetActive(false);
}

void PopupTreasure::ClaimX2RewardOnclick() {
    // The double is for the whole haul, so it has to wait until the last key is spent.
    if (!m_showButtonX2 || MainModel::keyQuantity > 0) return;
    SoundManager::PlayClick();
    const auto pay = [] {
        MainController::ClaimX2RewardTreasure();
        TrackingManager::WatchAdTreasureX2Coin();
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
}

void PopupTreasure::OnClaimX2Treasure() {
    m_buttonClaimX2->SetActive(false);
    // The last keys may still be in the air; their coins are counted already.
    ShowAllOwed();
    // Pay has given these coins once already: chests of 300 and 200 bring another 500 here, 1000
    // in all. Hearts and skins are not in the sum.
    MainController::BonusCoin(m_totalReward, true);
    MainController::ClosePopup(PopupType::Treasure, true);
}

void PopupTreasure::BackOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::Treasure, true);
}

}  // namespace grove
