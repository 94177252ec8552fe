#pragma once

#include "core/records.h"
#include "engine/scene/component.h"

namespace grove {

/// Shows a short dialogue when the first hero walks in.
class ObjectStory final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<StoryInfo> m_sotry;
};

}  // namespace grove
