/*
 * Keeps the sprites and atlas pages, which come from the packed index or from AddSprite at run
 * time. Both kinds share one run of page numbers, and Load picks the source of a page's pixels by
 * whether it names a resource. Sprites and pages are only ever added, while the name map is
 * rebuilt for each new index.
 */
#include "engine/assets/sprite.h"

#include <deque>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/data.h"

namespace grove {
namespace {

// Deques keep their elements in place as they grow, so a SpriteRef, a reference from GetPage and
// the name views in the map all stay good.
std::deque<Sprite> g_sprites;
std::deque<Atlas::Page> g_pages;
std::map<std::string_view, const Sprite*> g_byName;
std::map<int, std::string> g_addedPixels;  ///< Encoded, by page.
// The text of the last index that loaded in full.
std::string g_index;

/// Reads "name x y width height" in page pixels, then the size, pivot, slice borders and opacity.
void ReadSprite(std::istream& in) {
    Sprite& sprite = g_sprites.emplace_back();
    PixelRect& pixels = sprite.pixels;
    in >> sprite.name >> pixels.x >> pixels.y >> pixels.width >> pixels.height >> sprite.size.x >> sprite.size.y >>
        sprite.pivot.x >> sprite.pivot.y >> sprite.slice.left >> sprite.slice.top >> sprite.slice.right >>
        sprite.slice.bottom >> sprite.opaque;
    // A sprite belongs to the page read last, so the index must list each page before its sprites.
    // Numbers run on across loads: after three earlier pages, the first new one is 3.
    sprite.page = Atlas::PageCount() - 1;
    g_byName[sprite.name] = &sprite;
}

/// Reads "resource width height".
void ReadPage(std::istream& in) {
    Atlas::Page& page = g_pages.emplace_back();
    in >> page.resource >> page.width >> page.height;
}

}  // namespace

void ReadField(SpriteRef& value, Data data, const FieldContext&) {
    const std::string_view name = data ? data.AsText() : std::string_view();
    value = SpriteRef::Find(name);
    if (!value && !name.empty()) throw ContentError("unknown sprite \"" + std::string(name) + '"');
}

SpriteRef SpriteRef::Find(std::string_view name) {
    const auto found = g_byName.find(name);
    return SpriteRef(found == g_byName.end() ? nullptr : found->second);
}

int Atlas::PageCount() {
    return static_cast<int>(g_pages.size());
}

const Atlas::Page& Atlas::GetPage(int page) {
    // A number out of range throws std::out_of_range, a negative one too, since it turns into a
    // huge index.
    return g_pages.at(page);
}

EncodedBitmap Atlas::Load(int page) {
    const std::string& resource = GetPage(page).resource;
    if (resource.empty()) return EncodedBitmap(g_addedPixels.at(page));
    auto bytes = Assets::Read(resource);
    if (!bytes) throw std::runtime_error("the atlas page " + resource + " is missing");
    return EncodedBitmap(std::move(*bytes));
}

SpriteRef Atlas::AddSprite(std::string name, const Bitmap& picture, Vec2 pivot) {
    // Taken before the page is added, so that the count is the new page's own number.
    const int page = PageCount();
    g_pages.push_back({.width = picture.width, .height = picture.height});
    g_addedPixels[page] = picture.Encode();
    const Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    return SpriteRef(
        &g_sprites.emplace_back(Sprite{std::move(name), page, {0, 0, picture.width, picture.height}, size, pivot}));
}

std::vector<SpriteRef> Atlas::List(std::string_view prefix) {
    std::vector<SpriteRef> sprites;
    // The map is sorted, so names with the prefix stand together: "cat/" starts past "cat" and
    // ends at "dog/1".
    for (auto at = g_byName.lower_bound(prefix); at != g_byName.end() && at->first.starts_with(prefix); ++at) {
        sprites.emplace_back(at->second);
    }
    return sprites;
}

void Atlas::LoadIndex(const std::string& index) {
    if (index == g_index) return;
    // Forgotten until the load succeeds, so that after a failure the same index is read again and
    // not skipped by the test above.
    g_index.clear();
    g_byName.clear();
    std::istringstream in(index);
    for (std::string kind; in >> kind;) {
        if (kind == "page") {
            ReadPage(in);
        } else if (kind == "sprite" && !g_pages.empty()) {
            ReadSprite(in);
        } else {
            // An unknown kind, or a sprite before there is any page, fails just like a field that
            // cannot be read.
            in.setstate(std::ios::failbit);
        }
        if (!in) throw std::runtime_error("the sprite index is damaged");
    }
    g_index = index;
}

}  // namespace grove
