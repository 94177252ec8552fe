#pragma once

#include "engine/scene/component.h"

namespace grove {

/// Throws a treasure key out of the breakable that it is on.
class KeyDropper final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_key", m_key); }

    /// The key starts one unit above `position`.
    void DropCoin(Vec2 position);

private:
    Prefab m_key;
};

}  // namespace grove
