#include "engine/ui/group.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace grove {

/// Makes its node spring up to full size each time it is shown, also while the game is paused. With a `Group` beside
/// it the node fades in as well.
class PopIn final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("from", m_from);
        fields.Add("seconds", m_seconds);
    }

private:
    void OnEnable() override {
        Tweens::Kill(this);
        GetNode().SetLocalScale(m_from);
        const Tween entrance = Tweens::Sequence(this).InRealTime();
        entrance.Append(Tweens::Scale(GetNode(), 1, m_seconds).SetEase(Ease::OutBack));
        if (Group* group = Get<Group>()) {
            group->SetAlpha(FAINT);
            entrance.Join(Tweens::Fade(*group, 1, m_seconds / 2));
        }
    }

    /// Not 0, at which a veil would let a finger through.
    static constexpr float FAINT = 0.05f;

    float m_from = 0.7f;  ///< The scale at the start.
    float m_seconds = 0.3f;
};

GROVE_COMPONENT(PopIn);

}  // namespace grove
