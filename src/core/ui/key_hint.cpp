#include "engine/scene/component.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace grove {

/// Hides its node on a device without a keyboard.
class KeyHint final : public Component {
    void OnStart() override { GetNode().SetActive(platform::Get().device->kind == platform::DeviceKind::Desktop); }
};

GROVE_COMPONENT(KeyHint);

}  // namespace grove
