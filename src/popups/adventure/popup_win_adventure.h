#pragma once

#include "engine/scene/component.h"
#include "popups/adventure/adventure_levels.h"

namespace grove {

class CountingLabel;
class Label;
class Rig;

/// An adventure level was won whose chick is free already: it pays coins, and as many again for a video.
class PopupWinAdventure final : public Component {
public:
    void Describe(Fields& fields) override;

    void GetX2RewardOnclick();
    void NextLevelOnClick();

private:
    void Verify() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Routine IShowWin();
    /// Without `pays` the coins are only shown.
    void PayReward(bool pays);
    Routine CollectCoin();
    void OnUpdateCoin(int total);

    Ref<Rig> m_skeletalChick;
    Ref<Node> m_boardCoins;
    Ref<CountingLabel> m_textCoin;
    Ref<Label> m_textButtonNext;
    Ref<Node> m_buttonReward;
    Ref<Node> m_buttonNext;
    Ref<Rig> m_coins;  ///< Coins that fly to the balance.
    Ref<CountingLabel> m_textBoardCoin;

    int m_reward = ADVENTURE_REWARD;
    int m_prepaid = 0;       ///< What of the first `m_reward` the win has paid.
    Vec2 m_basePosX2Reward;  ///< Where the video button stands once the other is beside it.
};

}  // namespace grove
