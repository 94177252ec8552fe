#pragma once

#include "objects/common/key_receiver.h"

namespace grove {

class BoxCollider;

/// What the three elevators share: each follows the state that is sent with its key, and ignores a repeated one.
class Elevator : public KeyReceiver {
public:
    void Describe(Fields& fields) override;

protected:
    /// A deck's trigger is this much narrower than the deck, so that it senses nothing beside it.
    static constexpr float TRIGGER_INSET = 0.02f;

    /// Keeps its height.
    static void SetSpan(BoxCollider& box, float width, float offsetX);

    void OnBuild() override;
    virtual void Follow(bool state) = 0;

private:
    void OnTrigger(bool state) final;

    Ref<Node> m_painted;  ///< Holds the parts that wear the key's colour, where that is not its own node.
    bool m_state = false;
};

}  // namespace grove
