#pragma once

#include "core/enums.h"
#include "core/main_model.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <optional>
#include <string>
#include <vector>

namespace grove {

class Button;
class Label;
class Rig;

/// The prize wheel, turned with a free spin or for a video. It pays the segment that stops under the arrow, and for a
/// video pays coins and hearts once more.
class PopupLuckySpin final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAppQuit() override;
    void OnUpdateSpin();
    void OnSpin();

    void Spin();
    void FlickPointer();
    void SpinComplete();
    bool IsUnderArrow(const Collider& segment) const;
    /// The segment under the arrow once the wheel is turned to `angle`; the wheel stays where it is.
    std::string SegmentAt(float angle) const;
    void ShowResult(const std::string& segment);
    static void UnlockSkin(const Node& icon, MainModel::SkinGift prize);
    void HideResult();

    void SpinOnclick();
    void SpinAdsOnclick();
    void X2RewardOnclick();
    void GotOnclick();
    void CloseOnclick();

    Ref<Node> m_spin;
    Ref<Rig> m_spinBorder;  ///< Plays by itself.
    Ref<Button> m_buttonSpin;
    Ref<Button> m_buttonSpinAds;
    Ref<Label> m_textSpinCount;
    Ref<Collider> m_arrow;
    Ref<Node> m_pointer;                   ///< The arrow's picture, which the pegs push aside.
    std::vector<Ref<Collider>> m_rewards;  ///< On the wheel. The name of each node, "1" to "10", selects its prize.
    Ref<Node> m_result;                    ///< Its child "content" holds the prizes' icons.
    Ref<Label> m_textResult;
    Ref<Node> m_buttonX2Reward;
    Ref<Node> m_buttonNoThank;
    Ref<Node> m_buttonGot;
    Ref<Node> m_buttonBack;
    Ref<Node> m_chest;  ///< The sign of a free spin.

    bool m_spining = false;
    Tween m_turn;
    std::string m_reward;                            ///< The segment of the last prize.
    std::optional<MainModel::SkinGift> m_skinPrize;  ///< Drawn as the turn starts, when it lands on a skin.
    Ref<Node> m_soundSpin;
};

}  // namespace grove
