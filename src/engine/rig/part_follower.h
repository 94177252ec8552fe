#pragma once

#include "engine/rig/rig.h"

namespace grove {

/// Keeps its node on a part of a rig.
class PartFollower final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override;
    void OnAfterUpdate() override;

    Ref<Rig> m_rig;
    std::string m_part;
    bool m_turns = true;
};

}  // namespace grove
