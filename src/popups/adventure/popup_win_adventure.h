#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "popups/adventure/adventure_levels.h"

namespace grove {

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
    void PayReward();
    Routine CollectCoin();
    void OnUpdateCoin(int total);
    /// Runs `shown`, and the label with it, up to `amount`.
    Tween Count(Label& label, int& shown, int amount);

    Ref<Rig> m_skeletalChick;
    Ref<Node> m_boardCoins;
    Ref<Label> m_textCoin;
    Ref<Label> m_textButtonNext;
    Ref<Node> m_buttonReward;
    Ref<Node> m_buttonNext;
    Ref<Rig> m_coins;  ///< Coins that fly to the balance.
    Ref<Label> m_textBoardCoin;

    int m_reward = ADVENTURE_REWARD;
    int m_currentCoins = 0;
    Tween m_coinTween;
    int m_currentTotalCoins = 0;
    Tween m_coinTotalTween;
    Vec2 m_basePosX2Reward;  ///< Where the video button stands once the other is beside it.
    bool m_leaving = false;
};

}  // namespace grove
