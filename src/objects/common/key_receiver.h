#pragma once

#include <string>

#include "engine/scene/component.h"

namespace grove {

/// A mechanism that answers one key of the level's switches, and wears that key's colour.
class KeyReceiver : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("m_key", m_key); }

protected:
    void OnBuild() override;
    void OnCreate() override;
    /// Its key has been sent.
    virtual void OnTrigger(bool state) = 0;

    std::string m_key;
};

}  // namespace grove
