#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

/// Beside a label: an amount of coins that runs up or down to each new value.
class CountingLabel final : public Component {
public:
    /// In one second, from what it shows now.
    void CountTo(int amount);
    /// At once.
    void Show(int amount);
    int Shown() const { return m_currentCoin; }

private:
    void OnBuild() override;
    void Write(int amount);

    int m_currentCoin = 0;
    Tween m_coinTween;
};

}  // namespace grove
