#pragma once

#include "engine/scene/component.h"
#include "services/leaderboard/records.h"

#include <optional>

namespace grove {

class Label;
class Toggle;

/// The best players by level and by coins, and where this player stands.
class PopupLeaderBoard final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitMe(int rank, int value, LeaderBoard order);
    void SelectTab(LeaderBoard order);
    void OnRankUpdate(LeaderBoard order, const RankResponse* response);
    /// One row a frame. Without a response it only empties the list, and the loading mark stays.
    Routine FillList(LeaderBoard order, std::optional<RankResponse> response);

    void LevelOnclick(Toggle& toggle);
    void CoinOnclick(Toggle& toggle);
    void CloseOnclick();

    Ref<Node> m_tabLevel;
    Ref<Node> m_tabCoin;
    Ref<Node> m_levelContainer;
    Ref<Node> m_levelItem;  ///< An image with the labels "rank", "name" and "level".
    Ref<Node> m_coinContainer;
    Ref<Node> m_coinItem;  ///< The same with "coin".
    Ref<Toggle> m_toggleLevel;
    Ref<Toggle> m_toggleCoin;
    Ref<Label> m_myRank;
    Ref<Label> m_myValue;
    Ref<Node> m_loading;
};

}  // namespace grove
