#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

namespace grove {

class Data;
struct FieldContext;

/// Art is drawn at this many pixels to a world unit, and at one pixel to a canvas unit.
constexpr float PIXELS_PER_UNIT = 100;

/// A dyed sprite is packed with a black coat and black markings. These name the masks that say where each colour goes.
constexpr std::string_view COAT_SUFFIX = "#coat";
constexpr std::string_view MARKING_SUFFIX = "#marking";

/// The margins of a sliced sprite that keep their size when it is stretched, in pixels.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const SliceBorders&) const = default;
};

/// A picture on an atlas page. Lengths are pixels of the artist's drawing, whatever resolution it was packed at.
struct Sprite {
    std::string name;
    int page = 0;
    PixelRect pixels;  ///< Its place on the page, in the page's own pixels.
    Vec2 size;
    Vec2 pivot;  ///< From the lower left corner, y up. It may lie outside the picture.
    SliceBorders slice;
    bool opaque = false;  ///< No pixel lets anything through.

    /// The picture around its pivot, y up.
    Rect PixelBounds() const { return {-pivot, size - pivot}; }
    Rect WorldBounds() const { return {-pivot / PIXELS_PER_UNIT, (size - pivot) / PIXELS_PER_UNIT}; }
};

/// A sprite or none. As cheap as a pointer, and good for the whole run.
class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(const Sprite* sprite) : m_sprite(sprite) {}

    /// By "sheet/id". None when there is no such sprite.
    static SpriteRef Find(std::string_view name);

    bool operator==(const SpriteRef&) const = default;
    explicit operator bool() const { return m_sprite != nullptr; }
    const Sprite* operator->() const { return m_sprite; }
    const Sprite& operator*() const { return *m_sprite; }

private:
    const Sprite* m_sprite = nullptr;
};

/// As a field a sprite is given by name; null or "" is none.
void ReadField(SpriteRef& value, Data data, const FieldContext&);

/// The pages that sprites are stored on. A page's number is never given to another.
namespace Atlas {

struct Page {
    std::string resource;  ///< Empty for a page made by AddSprite.
    int width = 0;
    int height = 0;
};

/// Clear pixels, or a repeat of the edge, kept on each side of a packed sprite: enough for two halvings.
constexpr int PADDING = 4;
/// What a side of a sprite takes on its page: a multiple of the padding.
constexpr int Padded(int pixels) {
    return (pixels + 3 * PADDING - 1) / PADDING * PADDING;
}
/// The resource that lists the pages and their sprites.
constexpr const char* INDEX = "atlas/index";

int PageCount();
const Page& GetPage(int page);
/// Reads the page on every call. Throws std::runtime_error when it is missing or damaged.
EncodedBitmap Load(int page);

/// Makes a sprite of a whole picture, on a page of its own. SpriteRef::Find does not know it.
SpriteRef AddSprite(std::string name, const Bitmap& picture, Vec2 pivot = {});
/// The packed sprites whose names begin with `prefix`, sorted by name.
std::vector<SpriteRef> List(std::string_view prefix);

/// Called by Assets::Open. Sprites of an earlier index stay valid, but are no longer found.
void LoadIndex(const std::string& index);

}  // namespace Atlas
}  // namespace grove
