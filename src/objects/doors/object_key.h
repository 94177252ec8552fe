#pragma once

#include "engine/scene/component.h"

namespace grove {

/// A door key. Once collected it waits, hidden, until its door calls; then it flies there from the HUD and sends its
/// key.
class ObjectKey final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnKeyActive(const std::string& key, Vec2 position);
    void OnArrived();

    std::string m_key;
    Ref<Node> m_effect;  ///< The key is held once this has played.

    bool m_stop = false;    ///< Collected.
    bool m_active = false;  ///< Flying.
};

}  // namespace grove
