#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

namespace grove {

/// Slows the flight once, to teach the flap that ends it.
class ObjectSlowMotion final : public Component {
public:
    void Describe(Fields& fields) override;

    PlayerType m_playerType = PlayerType::Cow;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void OnSlowMotion(bool slow);

    bool m_opened = false;
};

}  // namespace grove
