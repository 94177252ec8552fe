#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

/// Beside a label: an amount of coins that runs up or down to each new value.
class CountingLabel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From what it shows now.
    void CountTo(int amount);
    /// At once.
    void Show(int amount);
    int Shown() const { return m_currentCoin; }

private:
    void OnBuild() override;
    void Write(int amount);

    float m_seconds = 1;  ///< Of one count.

    int m_currentCoin = 0;
    Tween m_coinTween;
};

}  // namespace grove
