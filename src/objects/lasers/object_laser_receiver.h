#pragma once

#include "engine/scene/component.h"

namespace grove {

class Rig;

/// Sends its key with true when a beam reaches it, and with false shortly after the last beam has gone.
class ObjectLaserReceiver final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A projector calls it in every frame in which its beam ends here.
    void Received();

private:
    void OnBuild() override;
    void Verify() override;
    void OnUpdate() override;

    void SetLit(bool lit);

    std::string m_key;
    Ref<Rig> m_anim;

    double m_timeReceived = -1;
    bool m_received = false;
    bool m_active = false;
};

}  // namespace grove
