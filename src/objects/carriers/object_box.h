#pragma once

#include "core/enums.h"
#include "engine/physics/body.h"

namespace grove {

/// A box that the heroes push.
class ObjectBox final : public Component {
public:
    void Describe(Fields& fields) override;
    void StopMove();

    Ref<Body> boxRigidbody;
    PlayerType playerType = PlayerType::Cow;  ///< The lightest hero that can push it.
};

}  // namespace grove
