#pragma once

#include "engine/physics/collider.h"

namespace grove {

class WorldSprite;

/// Lays out a seesaw's board. A hinge does the rest.
class ObjectSeeSaw final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateSize();

private:
    void OnBuild() override;

    float m_size = 7;  ///< The board's length.
    Ref<WorldSprite> m_floor;
    Ref<BoxCollider> m_box;
};

}  // namespace grove
