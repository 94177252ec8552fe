#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace grove {

// These only mark the switcher's three panels.
class TrySkinPremium final : public Component {};
class TrySkinCoin final : public Component {};
class TrySkinRescue final : public Component {};

/// A switcher that steps through a list of skins. The store gives it none, so it has nothing to show.
class ChangeSkinUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void HideAllUI();
    void UpdateSkins() {}
    void ChangeSkin() {}
    int GetCurrentSkinIndex() const { return 0; }

private:
    void LeftOnclick() { Step(-1); }
    void RightOnclick() { Step(1); }
    /// Wraps round at both ends.
    void Step(int by);

    Ref<TrySkinPremium> m_premium;
    Ref<TrySkinCoin> m_coin;
    Ref<TrySkinRescue> m_rescue;
    std::vector<Ref<Node>> m_skins;
    int m_index = 0;
};

}  // namespace grove
