#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/assets/skyline.h"
#include "engine/assets/sprite.h"

namespace grove {

/// The plan of the one texture that all art is drawn from. A sprite gets a place on it when it is first drawn, at
/// the size that it is drawn at. So art costs memory only while it is in use, and a change of page costs no draw call.
class SpriteCache {
public:
    /// Short of a power of two: rows that far apart would crowd each other out of the processor's cache.
    static constexpr int WIDTH = 4080;
    static constexpr int MOST_HALVINGS = 2;

    /// Pixels that belong on the texture.
    struct Copy {
        int page;
        PixelRect from;  ///< A sprite and its padding.
        int halvings;
        int x, y;
    };

    /// Where the sprite lies after that many halvings; `min` belongs to its lower left. Nothing when there is no room.
    std::optional<Rect> UvOf(const Sprite& sprite, int halvings);
    /// A sprite has found no room since the last `Clear`.
    bool Overflowed() const { return m_overflowed; }
    void Clear();
    /// Clears it and doubles its height, up to what every graphics card takes.
    void Grow();

    int Height() const { return m_height; }
    /// Only ever added to, until `Generation` changes.
    std::span<const Copy> Copies() const { return m_copies; }
    int Generation() const { return m_generation; }

private:
    std::optional<Rect> Add(const Sprite& sprite, int halvings);

    int m_height = 2048;
    Skyline m_skyline{WIDTH};
    std::unordered_map<const Sprite*, std::array<std::optional<Rect>, MOST_HALVINGS + 1>> m_places;
    std::vector<Copy> m_copies;
    int m_generation = 0;
    bool m_overflowed = false;
};

}  // namespace grove
