#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

class Widget;

/// The round wipe with which a scene opens and closes. Both ways it rests for a moment on a peephole, and while it
/// shows it keeps fingers from all behind it. Prefab "ui/iris".
class Iris final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From fully closed; it hides itself before `done`.
    void Open(const Callback<>& done);
    /// From wherever it is, on the middle of the screen. An opening under way never ends.
    void Close(Callback<> done);
    void CentreOn(Vec2 worldPoint);
    /// Of the hole, in canvas units.
    float Diameter() const;

private:
    Tween Wipe(float seconds, float toDiameter, float secondsMore, Ease ease);

    Ref<Widget> m_mask;
    float m_peephole = 500;
    float m_wideOpen = 6270;
    float m_secondsToPeephole = 0.8f;  ///< When it opens, like the next two.
    float m_secondsToWideOpen = 0.5f;
    Ease m_openingEase = Ease::InQuart;
};

}  // namespace grove
