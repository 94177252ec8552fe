#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace grove {

/// Marks what the player must see to work a level, such as a lever, a plate or a star, so that the camera can keep it
/// out from under the HUD.
class InSight final : public Component {
public:
    void Describe(Fields&) override {}

    /// The box around what of it is drawn, if anything is.
    std::optional<Rect> Drawn() const;

    /// Every one that is enabled now.
    static const std::vector<InSight*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace grove
