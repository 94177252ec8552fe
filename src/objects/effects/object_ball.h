#pragma once

#include "engine/rig/rig.h"

namespace grove {

/// A figure that keeps calling for help.
class ObjectBall final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_skeletal", m_skeletal); }

private:
    void Verify() override { m_skeletal->RequireClips({"help"}); }
    void OnStart() override;
    void CallForHelp();

    Ref<Rig> m_skeletal;
};

}  // namespace grove
