#include "engine/scene/component.h"

namespace grove {

/// Carries its children leftward and brings each back in on the right, so that whoever runs on the spot seems to
/// travel.
class Treadmill final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("speed", m_speed);
        fields.Add("length", m_length);
    }

private:
    void OnBuild() override { RefuseIf(m_length <= 0, "length must be positive"); }

    void OnUpdate() override {
        for (Node& child : GetNode().Children()) {
            const Vec2 at = child.LocalPosition();
            const float fromLeft = Repeat(at.x - m_speed * Time::Delta() + m_length / 2, m_length);
            child.SetLocalPosition({fromLeft - m_length / 2, at.y});
        }
    }

    float m_speed = 0;    ///< Units a second.
    float m_length = 36;  ///< Centred on the node. Both ends should be off screen.
};

GROVE_COMPONENT(Treadmill);

}  // namespace grove
