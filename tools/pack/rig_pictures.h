#pragma once

#include <map>
#include <span>

#include "engine/rig/pose.h"
#include "pack/canvas.h"

namespace grove::pack {

/// Draws a rig from the open assets without the game's renderer. Its methods return PNGs, and are safe to call from
/// several threads.
class RigPictures {
public:
    explicit RigPictures(const RigData& rig);

    /// A row of frames for each of these clips.
    std::string Filmstrip(std::span<const RigData::Clip* const> clips, const RigData::Skin& skin) const;
    /// Every skin at rest, with its name and title.
    std::string SkinSheet() const;
    /// `side` pixels square. The rig must have a portrait.
    std::string Portrait(const RigData::Skin& skin, int side) const;

private:
    std::vector<PlacedPart> Place(const RigData::Skin& skin, const RigData::Clip* clip = nullptr,
                                  float progress = 0) const;
    /// With the rig's 0,0 at `origin` of the canvas.
    void Draw(cairo_t* pen, std::span<const PlacedPart> parts, const RigData::Skin& skin, Vec2 origin,
              float scale) const;

    const RigData& m_rig;
    std::map<std::string, Bitmap> m_pixels;  ///< By the sprite's name.
};

}  // namespace grove::pack
