#pragma once

#include "engine/ui/dresser.h"

namespace grove {

/// Fades, greys or locks its node and all under it at once.
class Group final : public Dresser {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return m_alpha; }
    /// At 0 nothing under it can be touched either.
    void SetAlpha(float alpha) { m_alpha = alpha; }
    void SetGreyscale(bool on) { m_greyscale = on; }
    /// Controls in a locked group keep their look and still cover what lies behind them.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    void Dress(Painter& painter) const override;

private:
    float m_alpha = 1;
    bool m_greyscale = false;
    bool m_interactable = true;
};

}  // namespace grove
