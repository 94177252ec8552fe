/*
 * Brings the coin, heart and key counters to the model's values and flies rewards into them.
 * OnBonusCoin and OnBonusHeart show a banner and start a routine that sends pictures one after
 * another, while CreateCompleteCoin scatters a won level's coins and hands them to CoinMoveFinish.
 * The model's total must already include a reward when its routine reads it, since the starting
 * amount is found by subtraction. Flights share one in-flight count per currency, raised when a
 * landing callback is made and lowered when it runs.
 */
#include "home/main_scene.h"

#include <fmt/format.h>

#include "core/game_constant.h"
#include "core/game_utils.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "core/ui/counting_label.h"
#include "core/ui/flight.h"
#include "core/ui/toast.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

namespace grove {
namespace {

constexpr int LARGEST_RAIN = 20;
constexpr float RAIN_GAP = 0.05f;
constexpr float SCATTER_SECONDS = 0.1f;
constexpr float BANNER_LINGER_SECONDS = 1;

void ShowBonus(Node& banner, std::string_view label, int amount) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    banner.SetActive(true);
    banner.FindChild(label)->Get<Label>()->SetText("+" + GameUtils::CoinToString(amount));
}

Image& IconOf(const Node& banner) {
    return *banner.FindChild("icon")->Get<Image>();
}

}  // namespace

void MainScene::OnUpdateCoin(int coins) {
    // A won level's coins reach the counter with the win effect, which waits behind the popups that the level has
    // earned. Until then the counter leaves them out, so that what a popup pays is all that it adds.
    if (m_levelResult && m_levelResult->isComplete) coins -= m_levelResult->coin * GameConstant::COIN_RATIO;
    // With a balance of 500, of which the pending win paid 80, the counter runs to 420; once
    // m_levelResult is reset, the same balance gives 500.
    m_textCoin->CountTo(coins);
}

void MainScene::OnUpdateHeart(int total, std::optional<Vec2>) {
    m_textHeart->SetText(GameUtils::CoinToString(total));
}

void MainScene::OnUpdateKey() {
    int slot = 0;
    for (Node& key : m_objectKeys->Children()) {
        // Slots fill from the first child: with two keys, slots 0 and 1 look held and the rest
        // empty.
        key.Get<Image>()->SetSprite(m_spriteKeys[slot++ < MainModel::keyQuantity ? 0 : 1]);
    }
}

void MainScene::OnNotice(const std::string& message) {
    m_noVideoAds->Show(message);
}

Callback<> MainScene::CoinLanding(int amount) {
    // Counted when the callback is made, not when the picture lands, so each callback must run
    // once; a dropped one would keep the count above zero and the final correction would not come.
    ++m_coinsInFlight;
    return {this, [this, amount] { OnUpdateCoin(--m_coinsInFlight > 0 ? amount : MainModel::totalCoin); }};
}

Callback<> MainScene::HeartLanding(int amount) {
    ++m_heartsInFlight;
    return {this, [this, amount] { OnUpdateHeart(--m_heartsInFlight > 0 ? amount : MainModel::totalHeart); }};
}

Routine MainScene::CreateCompleteCoin(int count) {
    if (count <= 0) co_return;
    // Limits the pictures, not the payment. For a win of 30 units 20 fly, and the first landing
    // also covers the 10 units that have no picture.
    count = std::min(count, LARGEST_RAIN);
    const Ref<Node> sound = SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN, true);

    m_coins.clear();
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await Seconds(RAIN_GAP);
        Node& holder = m_coinCompleteHolder->GetNode();
        Node& coin = Instantiate(*holder.FindChild("coin"), &holder);
        coin.SetActive(true);
        coin.SetPosition(m_coinCompletePos->Position());
        const Vec2 reach = m_coinCompleteHolder->Size() / 2;
        Tweens::LocalMove(coin, {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)}, SCATTER_SECONDS);
        m_coins.emplace_back(coin.Get<Image>());
    }
    // Lets the last coin finish scattering before the first sets off.
    co_await Seconds(SCATTER_SECONDS);
    if (sound) sound->Destroy();
    co_await CoinMoveFinish(count * GameConstant::COIN_RATIO);
}

Routine MainScene::CoinMoveFinish(int coin) {
    // The counter runs up to the total as the coins land. When the rewards shown before the win have already
    // brought it further than the level's own coins would, it never steps back.
    const int total = MainModel::totalCoin;
    // With a total of 500, 100 from the level and 450 already shown, this starts at 450 rather
    // than 400, and the landings stop at 500. The inner minimum matters when the counter shows
    // more than the balance.
    const int last = std::max(total - coin, std::min(m_textCoin->Shown(), total));
    // Needs at least one picture, which CreateCompleteCoin ensures by returning early on a count
    // of zero or less.
    const int ratio = coin / static_cast<int>(m_coins.size());
    int brought = 0;
    // The list is moved out first, because the loop suspends between coins and a new rain clears
    // m_coins.
    for (const Ref<Image> picture : std::exchange(m_coins, {})) {
        brought += ratio;
        // It lies on the screen already, so it just sets off.
        Flight flight = Flight::OfCoin(CoinLanding(std::min(last + brought, total)));
        flight.startScale = 1;
        flight.appearSeconds = 0;
        flight.fadesIn = false;
        flight.SendCopy(*picture, *m_layerEffect, picture->Position(), *m_coinCompleteFinishPos);
        picture->GetNode().Destroy();
        co_await Seconds(Flight::GAP);
    }
}

void MainScene::OnBonusCoin(int coin) {
    ShowBonus(*m_bonusCoin, "text-coin-value", coin);
    StartRoutine(BonusCoin(coin));
}

Routine MainScene::BonusCoin(int coin) {
    co_await Seconds(0.5f);
    SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN);
    const int last = MainModel::totalCoin - coin;
    const int count = Flight::CoinsInShower(coin);
    for (int flown = 1; flown <= count; ++flown) {
        // Computed from the whole each time, so rounding does not add up: 100 coins in 3 pictures
        // on top of 200 give 233, 267 and 300.
        const int amount = static_cast<int>(std::lrint(last + static_cast<double>(coin) * flown / count));
        const Image& icon = IconOf(*m_bonusCoin);
        Flight::OfCoin(CoinLanding(amount)).SendCopy(icon, *m_layerEffect, icon.Position(), *m_coinCompleteFinishPos);
        co_await Seconds(Flight::GAP);
    }
    co_await Seconds(BANNER_LINGER_SECONDS);
    m_bonusCoin->SetActive(false);
}

void MainScene::OnBonusHeart(int heart) {
    ShowBonus(*m_bonusHeart, "text-heart-value", heart);
    StartRoutine(BonusHeart(heart));
}

Routine MainScene::BonusHeart(int heart) {
    // Three hearts that made the total 5 start from 2, and the landings show 3, 4 and 5.
    const int start = MainModel::totalHeart - heart;
    co_await Seconds(0.2f);
    for (int flown = 1; flown <= heart; ++flown) {
        SoundManager::PlaySound(GameConstant::AUDIO_BONUS_HEART);
        Flight flight;
        flight.startScale = 2;
        flight.appearSeconds = 0.2f;
        flight.fadesIn = true;
        flight.bend = {90, 90};
        flight.faded = HeartLanding(start + flown);
        const Image& icon = IconOf(*m_bonusHeart);
        flight.SendCopy(icon, *m_layerEffect, icon.Position(), m_textHeart->GetNode());
        co_await Seconds(Flight::GAP);
    }
    co_await Seconds(BANNER_LINGER_SECONDS);
    m_bonusHeart->SetActive(false);
}

}  // namespace grove
