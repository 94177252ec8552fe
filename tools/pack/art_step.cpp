/*
 * Packs the sprites of all sheets into atlas pages and writes an index of where each one lies.
 * PackArt reads and draws the sheets, gathers the drawings by group and lets LayOut spread a group
 * over pages. A page's index lines and key come from the layout alone, so the pixels are put
 * together only in the callback given to Produce. Layouts hold pointers to the drawings, which
 * PackArt owns until the end.
 */
#include <fmt/format.h>

#include <set>

#include "engine/assets/skyline.h"
#include "pack/sheet.h"
#include "pack/step.h"

namespace grove::pack {
namespace {

// Part of the key of every page, so a change to how pages are painted needs a new value here.
constexpr const char* VERSION = "page 2";
constexpr int PAGE_SIDE = 2048;
constexpr int LARGE_PAGE_SIDE = 4080;  ///< No sprite may be wider than the texture that the game draws from.

/// A page being filled.
class PageLayout {
public:
    explicit PageLayout(int width) : m_skyline(width) {}

    /// False when there is no room above `deepest`, in pixels.
    bool Add(const Drawing& drawing, int deepest) {
        const auto room =
            m_skyline.Add(Atlas::Padded(drawing.layout.width), Atlas::Padded(drawing.layout.height), deepest);
        // The place is the corner of the padding, so Index adds PADDING to reach the sprite
        // itself.
        if (room) m_places.push_back({&drawing, room->x, room->y});
        return room.has_value();
    }

    std::string Index(const std::string& resource) const {
        std::string lines = fmt::format("page {} {} {}\n", resource, m_skyline.Width(), m_skyline.Height());
        for (const auto& [drawing, x, y] : m_places) {
            const Drawing::Layout& it = drawing->layout;
            lines +=
                fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {} {} {} {:d}\n", drawing->name, x + Atlas::PADDING,
                            y + Atlas::PADDING, it.width, it.height, it.size.x, it.size.y, it.pivot.x, it.pivot.y,
                            it.slice.left, it.slice.top, it.slice.right, it.slice.bottom, it.opaque);
        }
        return lines;
    }

    // The resource name is left out, so a page that is only renumbered keeps its key. The tiling
    // flags are added because they change the padding but do not appear in the index.
    std::string Key() const {
        std::string key = Digest({VERSION, Index("")});
        for (const Place& place : m_places) {
            const Drawing::Layout& layout = place.drawing->layout;
            key = Digest({key, place.drawing->encoded, layout.tilesAcross ? "x" : "", layout.tilesDown ? "y" : ""});
        }
        return key;
    }

    Bitmap Paint() const {
        Bitmap page = Bitmap::Clear(m_skyline.Width(), m_skyline.Height());
        for (const Place& place : m_places) PaintPadded(page, place);
        return page;
    }

private:
    /// The corner of a sprite's padding.
    struct Place {
        const Drawing* drawing;
        int x;
        int y;
    };

    /// The padding repeats the nearest edge, or the opposite one where the sprite tiles.
    static void PaintPadded(Bitmap& page, const Place& place) {
        const Bitmap pixels = place.drawing->Pixels();
        // For a sprite 10 long, the pixel just before it has `at` -1: tiling takes 9, the opposite
        // edge, and clamping takes 0. The second `% length` is needed because % keeps the minus
        // sign.
        const auto source = [](int padded, int length, bool tiles) {
            const int at = padded - Atlas::PADDING;
            return tiles ? (at % length + length) % length : std::clamp(at, 0, length - 1);
        };
        for (int y = 0; y < Atlas::Padded(pixels.height); ++y) {
            const int row = source(y, pixels.height, place.drawing->layout.tilesDown);
            for (int x = 0; x < Atlas::Padded(pixels.width); ++x) {
                page.At(place.x + x, place.y + y) =
                    pixels.At(source(x, pixels.width, place.drawing->layout.tilesAcross), row);
            }
        }
    }

    Skyline m_skyline;
    std::vector<Place> m_places;
};

/// A group gets one page as long as it fits.
std::vector<PageLayout> LayOut(std::vector<const Drawing*> drawings) {
    // The tallest go first. Equal heights keep their order, so the same input gives the same
    // pages.
    std::ranges::stable_sort(drawings, std::greater(), [](const Drawing* drawing) { return drawing->layout.height; });
    long area = 0;
    int widest = 0;
    for (const Drawing* drawing : drawings) {
        area += static_cast<long>(Atlas::Padded(drawing->layout.width)) * Atlas::Padded(drawing->layout.height);
        widest = std::max(widest, Atlas::Padded(drawing->layout.width));
    }
    // The narrow page serves while the padded area is at most four fifths of 2048 x 4080, which is
    // 6684672. So 102 sprites of 256 x 256 with padding stay narrow, and one more makes the page
    // wide.
    const int width = widest > PAGE_SIDE || area > PAGE_SIDE * LARGE_PAGE_SIDE * 4L / 5 ? LARGE_PAGE_SIDE : PAGE_SIDE;
    std::vector<PageLayout> pages;
    for (const Drawing* drawing : drawings) {
        // Asking also places the drawing. The search stops at the first page that takes it, so it
        // never lands on two.
        const auto fits = [&](PageLayout& page) { return page.Add(*drawing, LARGE_PAGE_SIDE); };
        if (!std::ranges::any_of(pages, fits) && !fits(pages.emplace_back(width))) {
            throw Refusal(drawing->name, "is too large for an atlas page: lower its data-resolution");
        }
    }
    return pages;
}

void PackArt(Job& job) {
    std::vector<SheetSource> sheets = job.madeSheets;
    for (const Source& source : job.Sources("art", ".svg")) job.Attempt([&] { sheets.push_back(ReadSheet(source)); });
    // Sized beforehand: each task fills its own element, and the pointers taken below stay valid.
    std::vector<std::vector<Drawing>> drawn(sheets.size());
    job.ForEach(sheets.size(), [&](size_t index) { drawn[index] = DrawSheet(job, sheets[index]); });

    std::map<std::string, std::vector<const Drawing*>> groups;
    std::map<std::string_view, std::string_view> fileOfSprite;
    for (size_t index = 0; index < sheets.size(); ++index) {
        for (const Drawing& drawing : drawn[index]) {
            // An entry that exists is kept, so `first` names the earlier sheet and the later one
            // is refused.
            const auto [first, isNew] = fileOfSprite.emplace(drawing.name, sheets[index].file);
            if (!isNew) throw Refusal(sheets[index].file, fmt::format("{} is also in {}", drawing.name, first->second));
            groups[sheets[index].group].push_back(&drawing);
        }
    }

    std::vector<std::pair<std::string, PageLayout>> pages;
    std::string index;
    // The map runs through the groups by name, which keeps the index in a steady order. Numbers
    // start at 0 in each group.
    for (const auto& [group, drawings] : groups) {
        int number = 0;
        for (PageLayout& page : LayOut(drawings)) {
            const std::string resource = fmt::format("atlas/{}-{}", group, number++);
            // This has to come before the page is moved away.
            index += page.Index(resource);
            pages.emplace_back(resource, std::move(page));
        }
    }
    job.ForEach(pages.size(), [&](size_t number) {
        const PageLayout& page = pages[number].second;
        job.Produce(pages[number].first, page.Key(), [&] { return page.Paint().Encode(); });
    });
    job.Write(Atlas::INDEX, index);
}

const Step STEP("art", Stage::Media, PackArt);

}  // namespace
}  // namespace grove::pack
