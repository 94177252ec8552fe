#pragma once

#include "engine/scene/component.h"

namespace grove {

/// A star. Its node bears the tag by which the level counts them.
class ObjectStar final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;

    bool m_stop = false;
};

}  // namespace grove
