#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "level/lucky/lucky_reward.h"

namespace grove {

class LuckyItem;

/// Four haystacks to open, the first for free. The prize goes with the turn, not with the haystack.
class PanelLuckyReward final : public Component {
public:
    void Describe(Fields& fields) override;

    void CloseOnclick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// A card skin that the player lacks; none once the player has them all.
    static std::optional<CardSkin> DrawCard();
    void PlayAnimation();
    Routine IEWaitHit(float gap);
    void OnSwapRewardItem(LuckyItem* item);
    void OnRewardItem(LuckyItem* item);
    Routine IWaitClose();

    Ref<Node> m_content;
    Ref<Node> m_item;
    Ref<Node> m_buttonButton;  ///< The close button.
    Ref<Label> m_textHint;     ///< Tells that the first pick is free, then what the others cost.

    std::vector<Ref<LuckyItem>> m_luckyItems;
    std::vector<LuckyReward> m_luckyRewards;  ///< In the order of the picks.
    std::vector<int> m_rewardItems;           ///< The amount of each.
    int m_count = 0;
    int m_countReward = 0;
    Tween m_shakeTimer;
};

}  // namespace grove
