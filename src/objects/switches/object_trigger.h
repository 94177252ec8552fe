#pragma once

#include "engine/scene/component.h"

namespace grove {

/// An unseen zone that sends its key once, when the first hero enters.
class ObjectTrigger final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    std::string m_key;
    bool m_value = true;

    bool m_stop = false;
};

}  // namespace grove
