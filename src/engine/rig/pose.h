#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/rig/rig_data.h"

namespace grove {

/// Where a part has ended up, in the rig's pixels.
struct PlacedPart {
    Transform transform;
    float alpha = 1;
    const RigData::Attachment* attachment = nullptr;  ///< Null when it shows nothing.
};

/// The value of every property of every part. It keeps its memory from one use to the next.
class Pose {
public:
    /// As the rig was built, wearing `skin`.
    void Rest(const RigData& rig, const RigData::Skin& skin);
    /// Sets the properties that the clip animates. `progress` runs from 0 to 1.
    void Apply(const RigData::Clip& clip, float progress);
    /// Turns take the shorter way round; stepped properties are the target's at once.
    void BlendToward(const Pose& target, float weight);
    /// Fills `placed` with one element for each part.
    void Place(const RigData& rig, std::vector<PlacedPart>& placed) const;

private:
    std::vector<std::array<float, RigData::PROPERTY_COUNT>> m_parts;
};

/// The box around all that shows. An empty one at 0,0 when nothing does.
Rect BoundsOf(std::span<const PlacedPart> parts);

}  // namespace grove
