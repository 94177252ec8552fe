/*
 * Builds a figure's pose as a table of numbers and turns it into transforms. Rest must come first,
 * since it sizes the table that Apply and BlendToward write into; Place then reads it without
 * changing it.
 */
#include "engine/rig/pose.h"

namespace grove {

using enum RigData::Property;

void Pose::Rest(const RigData& rig, const RigData::Skin& skin) {
    m_parts.resize(rig.parts.size());
    for (size_t part = 0; part < m_parts.size(); ++part) {
        auto& values = m_parts[part] = {};
        values[Scale] = values[ScaleX] = values[ScaleY] = values[Squash] = 1;
        values[Alpha] = rig.parts[part].alpha;
        values[Picture] = static_cast<float>(skin.attachments[part]);
    }
}

void Pose::Apply(const RigData::Clip& clip, float progress) {
    for (const RigData::Channel& channel : clip.channels) {
        // Replaces the value instead of adding to it, so the clip applied last wins.
        m_parts[channel.part][channel.property] = channel.curve.At(progress);
    }
}

void Pose::BlendToward(const Pose& target, float weight) {
    for (size_t part = 0; part < m_parts.size(); ++part) {
        auto& from = m_parts[part];
        const auto& to = target.m_parts[part];
        // Restates the start within half a turn of the target: from 350 to 10 it becomes -10, and
        // the blend passes through 0.
        from[Turn] = to[Turn] - DeltaAngle(from[Turn], to[Turn]);
        for (int property = 0; property < RigData::PROPERTY_COUNT; ++property) {
            // Relies on the stepped properties standing last in the enum, from Mirror on.
            from[property] = property >= Mirror ? to[property] : Lerp(from[property], to[property], weight);
        }
    }
}

void Pose::Place(const RigData& rig, std::vector<PlacedPart>& placed) const {
    placed.resize(m_parts.size());
    // A parent's element must be filled before its children read it.
    for (const int index : rig.parentsFirst) {
        const RigData::Part& part = rig.parts[index];
        const auto& values = m_parts[index];
        // What is squashed bulges by most of what it lost in height.
        const Vec2 squash{1 + 0.7f * (1 - values[Squash]), values[Squash]};
        // A squash of 0.5 gives half the height and 1.35 times the width.
        Vec2 scale = part.scale * squash * Vec2{values[ScaleX], values[ScaleY]} * values[Scale];
        if (values[Mirror] != 0) scale.x = -scale.x;
        Transform local = Transform::From(part.at + Vec2{values[X], values[Y]}, part.turn + values[Turn], scale);
        // Shifts the origin so that turning and scaling leave the pivot where it was.
        local.origin += part.pivot - local.Vector(part.pivot);

        const PlacedPart parent = part.parent == RigData::NONE ? PlacedPart{} : placed[part.parent];
        // Alpha multiplies down the tree, so a part at 0 hides everything that hangs on it.
        const float alpha = parent.alpha * Clamp01(values[Alpha]);
        const int attachment = alpha > 0 ? static_cast<int>(values[Picture]) : RigData::NONE;
        placed[index] = {parent.transform * local, alpha,
                         attachment == RigData::NONE ? nullptr : &rig.attachments[attachment]};
    }
}

Rect BoundsOf(std::span<const PlacedPart> parts) {
    // Starting from an empty box instead would always take in the point 0,0.
    std::optional<Rect> all;
    for (const PlacedPart& part : parts) {
        if (!part.attachment) continue;
        const Rect box = part.transform.Bounds(part.attachment->base->PixelBounds());
        all = all ? all->Including(box.min).Including(box.max) : box;
    }
    return all.value_or(Rect{});
}

}  // namespace grove
