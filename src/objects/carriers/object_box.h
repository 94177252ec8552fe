#pragma once

#include "core/enums.h"
#include "engine/physics/body.h"

namespace grove {

/// A box that the heroes push.
class ObjectBox final : public Component {
public:
    void Describe(Fields& fields) override;
    void StopMove();
    /// Going down with nothing under it. A hero leaning on it then would pin it to a wall by friction.
    bool IsFalling() const;

    Ref<Body> boxRigidbody;
    PlayerType playerType = PlayerType::Cow;  ///< The lightest hero that can push it.

private:
    LayerMask m_layer;  ///< What it can stand on. Only a note for designers.
};

/// Marks the top of a box, with a trigger that lies along it.
class ObjectBoxTop final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_box", m_box); }

private:
    Ref<ObjectBox> m_box;
};

}  // namespace grove
