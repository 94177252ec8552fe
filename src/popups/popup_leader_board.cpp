/*
 * Shows two ranking lists, by level and by coins, along with the player's own rank and value. The
 * toggles drive it: switching one on makes SelectTab show its tab and the loading mark and request
 * the board. The answer comes back through rankEvent to OnRankUpdate, which writes the player's
 * own figures and starts FillList. That routine rebuilds the list over several frames and hides
 * the loading mark at the end. The popup listens only while it is enabled.
 */
#include "popups/popup_leader_board.h"

#include "core/game_utils.h"
#include "core/main_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "services/leaderboard/leader_board_manager.h"

namespace grove {
namespace {

constexpr Color EVEN_ROW = Color::Hex(0xF3A86E);
constexpr Color ODD_ROW = Color::Hex(0xF7C394);
constexpr Color OWN_TEXT{0, 1, 0};
constexpr Color OTHER_TEXT{1, 1, 1};

// Any order other than Coin is read as the level; OnRankUpdate lets only these two through.
int ValueOf(const RankInfo& player, LeaderBoard order) {
    return order == LeaderBoard::Coin ? player.criteria.coin : player.criteria.level;
}

/// Coins are an amount, written as the coin counters write them; a level is a plain number.
std::string ValueText(int value, LeaderBoard order) {
    return order == LeaderBoard::Coin ? GameUtils::CoinToString(value) : std::to_string(value);
}

void WriteRow(const Node& row, const RankInfo& player, LeaderBoard order, bool own) {
    const auto write = [&](std::string_view child, std::string_view text) {
        // The child and its label are used unchecked, so a row needs "rank", "name" and the one
        // value label of its own board.
        Label& label = *row.FindChild(child)->Get<Label>();
        label.SetText(text);
        label.SetColor(own ? OWN_TEXT : OTHER_TEXT);
    };
    write("rank", std::to_string(player.rank));
    write("name", own ? "You" : player.name);
    write(order == LeaderBoard::Coin ? "coin" : "level", ValueText(ValueOf(player, order), order));
}

}  // namespace

GROVE_COMPONENT(PopupLeaderBoard);

void PopupLeaderBoard::Describe(Fields& fields) {
    fields.Require("m_tabLevel", m_tabLevel);
    fields.Require("m_tabCoin", m_tabCoin);
    fields.Require("m_levelContainer", m_levelContainer);
    fields.Require("m_levelItem", m_levelItem);
    fields.Require("m_coinContainer", m_coinContainer);
    fields.Require("m_coinItem", m_coinItem);
    fields.Require("m_toggleLevel", m_toggleLevel);
    fields.Require("m_toggleCoin", m_toggleCoin);
    fields.Require("m_myRank", m_myRank);
    fields.Require("m_myValue", m_myValue);
    fields.Require("m_loading", m_loading);
    fields.Handler("LevelOnclick", &PopupLeaderBoard::LevelOnclick);
    fields.Handler("CoinOnclick", &PopupLeaderBoard::CoinOnclick);
    fields.Handler("CloseOnclick", &PopupLeaderBoard::CloseOnclick);
}

void PopupLeaderBoard::Verify() {
    RefuseIf(m_toggleLevel->IsOn(), "the level tab must start off: switching it on asks for the first list");
    for (const Ref<Node>& row : {m_levelItem, m_coinItem}) {
        const Node* name = row->FindChild("name");
        const Label* label = name ? name->Get<Label>() : nullptr;
        RefuseIf(!label || label->Style().rich, "a row needs a label \"name\" that is not rich: strangers write it");
    }
}

void PopupLeaderBoard::OnEnable() {
    // Listening starts before the toggle asks for the first list, so that even an immediate answer
    // is heard.
    LeaderBoardManager::rankEvent.Add(this, &PopupLeaderBoard::OnRankUpdate);
    // Zeros stand in until an answer arrives, in place of the figures from the last opening.
    InitMe(0, 0, LeaderBoard::Level);
    m_toggleLevel->SetOn(true);
}

void PopupLeaderBoard::OnDisable() {
    LeaderBoardManager::rankEvent.Remove(this);
    // Both go off so that the next opening switches the level tab on afresh, and that change
    // requests the list.
    m_toggleLevel->SetOn(false);
    m_toggleCoin->SetOn(false);
}

void PopupLeaderBoard::InitMe(int rank, int value, LeaderBoard order) {
    m_myRank->SetNumber(rank);
    m_myValue->SetText(ValueText(value, order));
}

void PopupLeaderBoard::LevelOnclick(Toggle& toggle) {
    // A toggle that goes off is ignored, so a change of tab requests only the board that was
    // chosen.
    if (toggle.IsOn()) SelectTab(LeaderBoard::Level);
}

void PopupLeaderBoard::CoinOnclick(Toggle& toggle) {
    if (toggle.IsOn()) SelectTab(LeaderBoard::Coin);
}

void PopupLeaderBoard::SelectTab(LeaderBoard order) {
    m_loading->SetActive(true);
    m_tabLevel->SetActive(order == LeaderBoard::Level);
    m_tabCoin->SetActive(order == LeaderBoard::Coin);
    LeaderBoardManager::api->LoadBoard(order);
}

void PopupLeaderBoard::OnRankUpdate(LeaderBoard order, const RankResponse* response) {
    // An older list may still be filling row by row; without this, both routines would add rows in
    // turn.
    StopAllRoutines();
    if (order != LeaderBoard::Level && order != LeaderBoard::Coin) return;
    // The routine outlives this call by many frames, so it gets a copy of the response and not the
    // pointer.
    StartRoutine(FillList(order, response ? std::optional(*response) : std::nullopt));
    // After a failed request the player's own figures stay as they were.
    if (response) InitMe(response->current_user.rank, ValueOf(response->current_user, order), order);
}

Routine PopupLeaderBoard::FillList(LeaderBoard order, std::optional<RankResponse> response) {
    const Ref<Node> container = order == LeaderBoard::Coin ? m_coinContainer : m_levelContainer;
    const Ref<Node> item = order == LeaderBoard::Coin ? m_coinItem : m_levelItem;
    co_await NextFrame();
    // Emptied before the response is looked at, so a failure clears the old rows too. The template
    // row must not lie in this container, since the new rows are copied from it.
    container->DestroyChildren();
    if (!response) co_return;

    for (size_t i = 0; i < response->top_users.size(); ++i) {
        // The reference stays valid across the waits because the routine owns the response.
        const RankInfo& player = response->top_users[i];
        Node& row = Instantiate(*item, container.Get());
        // The template may itself be inactive, so each copy is switched on.
        row.SetActive(true);
        row.Get<Image>()->SetColor(i % 2 == 0 ? EVEN_ROW : ODD_ROW);
        // A player ranked below the listed ones has no row here, only the figures that InitMe
        // writes.
        WriteRow(row, player, order, player.rank == response->current_user.rank);
        co_await NextFrame();
    }
    // Reached only after the last row: 20 rows keep the mark up for 21 frames after the answer.
    m_loading->SetActive(false);
}

void PopupLeaderBoard::CloseOnclick() {
    MainController::ClosePopup(PopupType::LeaderBoard, true);
}

}  // namespace grove
