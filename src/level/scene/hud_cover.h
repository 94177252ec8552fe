#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/listed.h"

namespace grove {

/// Whether two boxes share more than an edge: a box moved up to a cover's edge is out from under it.
inline bool Crosses(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

class Canvas;

/// Who keeps clear of the HUD: the camera keeps what the level shows to be reached clear of the buttons and the title;
/// words that are read keep clear of every piece drawn over the level.
enum class Reader { Sight, Words };

/// Marks a part of the HUD that lies over the level, such as a button or the title, so that what the level shows to
/// be read can keep out from under it.
class HudCover final : public Listed<HudCover> {
public:
    void Describe(Fields& fields) override;

    /// The least move, in world units, that takes a box of the world clear of every part of the HUD that shows, by at
    /// least the margin. Zero when it is clear already, or when nothing near clears it.
    static Vec2 Clearance(const Rect& box, float margin, Reader reader);
    /// The same, for a move after which the box still lies within `within`, such as the view.
    static Vec2 Clearance(const Rect& box, float margin, const Rect& within, Reader reader);
    /// Where the parts of the HUD that show lie over the view of now, grown by the margin.
    static void Covers(float margin, std::vector<Rect>& covers, Reader reader = Reader::Sight);
    /// The least rise, in world units and at most the most, that takes a box of the world clear of those covers. Empty
    /// when none does.
    static std::optional<float> Rise(const Rect& box, std::span<const Rect> covers, float most);
    /// The box around the pictures and words shown under a node of a canvas, laid over the view of now, where the
    /// camera stands while the HUD stays put. Empty when it shows nothing: an empty label draws nothing.
    static std::optional<Rect> Drawn(const Canvas& canvas, const Node& node);

private:
    /// Whether only words keep clear of it, such as the coin counter or the level's caption: the camera does not.
    bool m_words = false;
};

}  // namespace grove
