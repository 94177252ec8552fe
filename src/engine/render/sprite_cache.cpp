/*
 * Hands out places on a texture and records which pixels must be copied there. UvOf asks Add for a
 * place at the first request and remembers it; when Add finds no room, it raises a flag that stays
 * up until Clear.
 */
#include "engine/render/sprite_cache.h"

namespace grove {
namespace {

constexpr int MOST_HEIGHT = 4096;

}  // namespace

// `halvings` is an index and must lie between 0 and MOST_HALVINGS. A failure is not remembered, so
// the next request tries again.
std::optional<Rect> SpriteCache::UvOf(const Sprite& sprite, int halvings) {
    std::optional<Rect>& place = m_places[&sprite][halvings];
    if (!place) place = Add(sprite, halvings);
    return place;
}

void SpriteCache::Clear() {
    m_skyline = Skyline(WIDTH);
    m_places.clear();
    m_copies.clear();
    m_overflowed = false;
    // Tells holders of the old copies and places that they are void.
    ++m_generation;
}

void SpriteCache::Grow() {
    m_height = std::min(2 * m_height, MOST_HEIGHT);
    // Places are fractions of the height, so none survives a change of it.
    Clear();
}

std::optional<Rect> SpriteCache::Add(const Sprite& sprite, int halvings) {
    const PixelRect& art = sprite.pixels;
    const PixelRect padded{art.x - Atlas::PADDING, art.y - Atlas::PADDING, Atlas::Padded(art.width),
                           Atlas::Padded(art.height)};
    const std::optional<PixelRect> room = m_skyline.Add(padded.width >> halvings, padded.height >> halvings, m_height);
    if (!room) {
        m_overflowed = true;
        return std::nullopt;
    }
    m_copies.push_back({sprite.page, padded, halvings, room->x, room->y});

    const auto uv = [&](int across, int down) {
        const auto scaled = [&](int pixels) {
            return std::ldexp(static_cast<float>(Atlas::PADDING + pixels), -halvings);
        };
        return Vec2{(static_cast<float>(room->x) + scaled(across)) / WIDTH,
                    (static_cast<float>(room->y) + scaled(down)) / static_cast<float>(m_height)};
    };
    // Rows count downwards, so the sprite's lower left has the larger v, and `min.y` exceeds
    // `max.y`.
    return Rect{uv(0, art.height), uv(art.width, 0)};
}

}  // namespace grove
