#pragma once

#include "engine/render/world_text.h"

namespace grove {

/// Writes the level's number into the level.
class ObjectLevel final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_text", m_text); }

private:
    void OnStart() override;

    Ref<WorldText> m_text;
};

}  // namespace grove
