#pragma once

#include "engine/scene/component.h"
#include "platform/desktop/house_clip.h"

namespace grove {

/// Puts the house clip over the game for as long as the platform plays it, and holds the game and its sound still.
class HouseAdScreen final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_clipPrefab", m_clipPrefab); }

private:
    void OnCreate() override;

    void Open(const platform::HouseClip::Showing& showing);
    void Close();

    Prefab m_clipPrefab;
    Ref<Node> m_clip;
};

}  // namespace grove
