#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/inspect.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace grove {
namespace {

constexpr int KEY_FINGER = Input::MOUSE_FINGER - 1;

}  // namespace

/// The cap of a key, on the button that the key works. It hides, and so does nothing, on a device without a keyboard.
class KeyHint final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("taps", m_taps); }

private:
    void Verify() override { RefuseIf(!m_taps.empty() && !KeyFromName(m_taps), "taps names no key"); }

    void OnStart() override {
        m_key = KeyFromName(m_taps);
        GetNode().SetActive(platform::Get().device->kind == platform::DeviceKind::Desktop);
    }

    void OnUpdate() override {
        if (m_key && Input::Pressed(*m_key)) StartRoutine(TapParent());
    }

    // A real tap, so that a key cannot reach a button that is covered or locked. It is aimed once the frame is laid
    // out, where the next frame's touches are tested: a button that is still moving, such as the close button of a
    // popup that is opening, would be missed from where it stood earlier in the frame, and another hit instead.
    Routine TapParent() {
        co_await EndOfFrame();
        if (const auto point = Ui::TapPoint(*GetNode().Parent())) {
            Input::PostPointer(PointerEvent::Phase::Down, KEY_FINGER, *point);
            Input::PostPointer(PointerEvent::Phase::Up, KEY_FINGER, *point);
        }
    }

    std::string m_taps;  ///< The key that taps the parent node. Empty where the button's owner reads the key itself.
    std::optional<Key> m_key;
};

GROVE_COMPONENT(KeyHint);

}  // namespace grove
