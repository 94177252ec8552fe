/*
 * Answers the hubs' coin events on the HUD: the amount counts up, the icon pulses, coins fly to
 * the board, and the board changes over to double coins. m_iconCoin ties these together. It points
 * to the icon of the board in use and is empty while the double coin travels, and an empty one
 * makes OnScaleCoins skip its pulse. The longer effects run as routines and tween sequences over
 * many frames, so they hold references to nodes and coins across those waits.
 */
#include <fmt/format.h>

#include "core/game_constant.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "core/ui/counting_label.h"
#include "core/ui/flight.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "level/game_controller.h"
#include "level/scene/game_play_scene.h"
#include "objects/pickups/object_coin.h"

namespace grove {
namespace {

Tween Pulse(Node& node, float scale) {
    // Half a second in all, out and back to scale 1. The caller keeps the handle so that the next
    // pulse can kill this one.
    return Tweens::Sequence(node)
        .Append(Tweens::Scale(node, scale, 0.25f).SetEase(Ease::OutExpo))
        .Append(Tweens::Scale(node, 1, 0.25f));
}

/// A copy of the icon that swells and fades.
void Echo(const Node& icon) {
    Node& echo = Instantiate(icon, icon.Position(), icon.Parent());
    // Lettering would not fade with it, and a pile of lettered echoes costs two draw calls each.
    for (Node& lettering : echo.Children()) lettering.SetActive(false);
    Tweens::Scale(echo, 1.75f, 0.5f);
    // Swelling and fading both take half a second, so the copy is destroyed when nothing is left
    // to animate.
    Tweens::Fade(*echo.Get<Image>(), 0, 0.5f).OnComplete({echo, [&echo] { echo.Destroy(); }});
}

}  // namespace

void GamePlayScene::DescribeCoins(Fields& fields) {
    fields.Require("m_boardCoins", m_boardCoins);
    fields.Require("m_textCoinInGame", m_textCoinInGame);
    fields.Require("m_effectCoin", m_effectCoin);
    fields.Require("m_bonusCoin", m_bonusCoin);
    fields.Require("m_coinCompleteFinishPos", m_coinCompleteFinishPos);
}

void GamePlayScene::CreateCoins() {
    GameController::updateCoinInGameEvent.Add(this, &GamePlayScene::OnUpdateCoinInGame);
    GameController::onScaleCoinEvent.Add(this, &GamePlayScene::OnScaleCoins);
    GameController::activeX2CoinsEvent.Add(this, &GamePlayScene::OnActiveX2Coins);
    GameController::onBonusCoinEvent.Add(this, &GamePlayScene::OnBonusCoinIngame);
    MainController::bonusCoinEvent.Add(this, &GamePlayScene::OnBonusCoin);
}

void GamePlayScene::UpdateIconCoin() {
    // The multiplier picks the board, so it must already be 2 when the doubled board takes over.
    m_iconCoin =
        m_boardCoins->FindChild(MainModel::x2CoinInGame() == 2 ? "board-coinx2/icon-coin" : "board-coin/icon-coin");
    m_effectCoin->SetParent(m_iconCoin->Parent());
    // First among its siblings, the shine is drawn behind the icon.
    m_effectCoin->SetSiblingIndex(0);
}

void GamePlayScene::OnUpdateCoinInGame(int coins) {
    m_textCoinInGame->CountTo(coins);
}

void GamePlayScene::OnScaleCoins(int coins) {
    // A killed pulse stops at whatever scale it had reached. Both scales therefore go back to 1
    // below, or quick pickups would start each pulse from a leftover size.
    m_textCoinSequence.Kill();
    m_boardCoinSequence.Kill();
    Node& text = m_textCoinInGame->GetNode();
    text.SetLocalScale(1);
    if (!m_iconCoin) return;
    m_iconCoin->SetLocalScale(1);
    // With 40 on show and 40 announced nothing has changed, so there is no pulse, though the
    // scales have been reset.
    if (coins == m_textCoinInGame->Shown()) return;
    Echo(*m_iconCoin);
    m_textCoinSequence = Pulse(text, 1.4f);
    m_boardCoinSequence = Pulse(*m_iconCoin, 1.2f);
}

void GamePlayScene::OnActiveX2Coins(Vec2 position) {
    Node& doubled = *m_boardCoins->FindChild("board-coinx2");
    // The copy hangs under the scene's own node, so the first move to a local zero brings it to
    // the middle. Once its parent is "parent-icon", the same zero means its place on the board.
    Node& coin = Instantiate(*doubled.FindChild("icon-coin"), position, &GetNode());
    if (m_iconCoin) m_iconCoin->SetLocalScale(1);
    // Empty until UpdateIconCoin runs in the callback below; OnScaleCoins returns early meanwhile.
    m_iconCoin = nullptr;

    // It shows itself in the middle of the screen before it takes its place on the board.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(coin, 1.2f, 0.2f))
        .Append(Tweens::LocalMove(coin, {}, 0.25f).SetEase(Ease::Linear))
        .AppendCallback({coin, [this, &coin] { coin.SetParent(m_boardCoins->FindChild("parent-icon")); }})
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMove(coin, {}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(coin, 1, 0.1f))
        .AppendCallback({coin,
                         [this, &coin, &doubled] {
                             UpdateIconCoin();
                             // The plain board stays on while the doubled one fills up, and goes
                             // only when the fill has reached 1, so the board is never missing.
                             doubled.SetActive(true);
                             coin.Destroy();
                             StartRoutine(IEShowEffectCoinsX2());
                         }})
        .Append(Tweens::Fill(*doubled.FindChild("board")->Get<Image>(), 1, 0.5f).SetEase(Ease::Linear))
        .OnComplete({this, [this] { m_boardCoins->FindChild("board-coin")->SetActive(false); }});
}

Routine GamePlayScene::IEShowEffectCoinsX2() {
    // The coins are gathered first because the loop waits between them, and one may be gone by its
    // turn; its reference is then empty and is skipped. Fifty coins take at least 50 * 0.02 = 1
    // second.
    std::vector<Ref<ObjectCoin>> coins;
    SceneTree::Top().ForEach<ObjectCoin>([&](ObjectCoin& coin) { coins.emplace_back(coin); });
    for (; !coins.empty(); coins.pop_back()) {
        if (!coins.back()) continue;
        coins.back()->ShowEffectCoinX2();
        co_await Seconds(0.02);
    }
}

void GamePlayScene::OnBonusCoinIngame(int coins, ItemPos position) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    StartRoutine(IBonusCoinInGame(coins, position));
}

/// Without a position the coins start from the bonus board.
Routine GamePlayScene::IBonusCoinInGame(int coins, ItemPos position) {
    const Ref<Image> icon = m_bonusCoin->FindChild("icon")->Get<Image>();
    // Flight::CoinsInShower turns the amount into a number of copies, which need not equal the
    // amount.
    for (int left = Flight::CoinsInShower(coins); left > 0; --left) {
        Flight::OfCoin().SendCopy(*icon, *m_layerEffect, position.value_or(icon->Position()), *m_coinCompleteFinishPos);
        co_await Seconds(Flight::GAP);
    }
}

void GamePlayScene::OnBonusCoin(int coins) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    m_bonusCoin->SetActive(true);
    m_bonusCoin->FindChild("text-coin-value")->Get<Label>()->SetText("+" + GameUtils::CoinToString(coins));
    StartRoutine(BonusCoin(coins));
}

Routine GamePlayScene::BonusCoin(int coins) {
    co_await Seconds(0.5);
    SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN);
    // Awaiting the shower makes the next wait count from the end of the shower. The board has to
    // stay until then, since each copy is made from its icon.
    co_await IBonusCoinInGame(coins, std::nullopt);
    co_await Seconds(1.1);
    m_bonusCoin->SetActive(false);
}

}  // namespace grove
