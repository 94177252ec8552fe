#pragma once

#include "engine/physics/body.h"

namespace grove {

/// A boulder. Its body only slides; the picture turns as if it rolled.
class ObjectRock final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<Body> m_rigidbody;
    Ref<Node> m_rock;
};

}  // namespace grove
