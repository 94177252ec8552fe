#pragma once

#include "engine/scene/component.h"

namespace grove {

/// A checkpoint of the chase, which resumes from here after a revival.
class ObjectSavePoint final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { SetSaved(false); }
    void OnTriggerEnter(Collider& other) override;
    void SetSaved(bool saved);

    Ref<Node> m_off;
    Ref<Node> m_on;

    bool m_saved = false;
};

}  // namespace grove
