#pragma once

#include "engine/scene/component.h"

namespace grove {

/// The controller of the home scene.
class MainScene final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayOnclick();
    void ShopOnclick();
    void DailyRewardOnclick();
    void LuckySpinOnclick();
    void SelectAdventureOnclick();
    void RankOnclick();

private:
    void OnCreate() override;

    Ref<Node> m_mainPanel;
};

}  // namespace grove
