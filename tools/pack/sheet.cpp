/*
 * Draws the sprites of an SVG sheet into bitmaps that carry their layout. DrawSheet digests the
 * texts that the pictures depend on into a key and, if the job has no result for it, gathers the
 * sprites as orders, puts them as numbered layers into one document, and has librsvg render layer
 * by layer. The document is composed twice, as boxes that were not given must first be measured.
 * Dyed sprites are drawn in two colourings, whose difference gives their masks. Results pass
 * through the cache as a flat string of chunks, which DrawSheet takes apart again.
 */
#include "pack/sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <optional>
#include <set>
#include <sstream>

#include "pack/canvas.h"
#include "pack/xml.h"

namespace grove::pack {
namespace {

// Part of the cache key. It must change with the drawing code, the chunks or the bytes of
// Drawing::Layout, or results stored in the old form are read as new.
constexpr const char* VERSION = "sheet 3";
constexpr const char* PALETTE = "art/palette.css";
constexpr int LONGEST_SIDE = 4080;

// Stops at the first word that is not a T: "12, 30) rotate(5)" gives the floats 12 and 30. Callers
// check the count where it matters.
template <class T>
std::vector<T> Words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    return {std::istream_iterator<T>(in), {}};
}

/// A dyed sprite is drawn twice: with a black coat and black markings, then with a red coat and green markings.
constexpr std::string_view UNDYED = "fill:#000;color:#000";
// Red and green lie in channels of their own, so one extra drawing serves for both masks. A shape
// takes the coat by inheriting fill, and the markings by using currentColor.
constexpr std::string_view PRIMARY_DYES = "fill:#F00;color:#0F0";

/// One sprite to draw. Its box is in the artist's coordinates, y down.
struct Order {
    std::string id;
    std::string variant;
    std::string style;
    Vec2 placement;
    Rect box;
    bool boxIsGiven = false;
    float resolution = 1;
    Drawing::Layout layout;

    std::string Name() const { return variant.empty() ? id : id + "-" + variant; }
    int Pixels(float length) const { return std::max(1, static_cast<int>(std::lround(length * resolution))); }
};

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// A leading translate() only lays the element out on its sheet.
Vec2 Placement(const Xml& element) {
    constexpr std::string_view TRANSLATE = "translate(";
    const std::string transform = element.Get("transform");
    if (!transform.starts_with(TRANSLATE)) return {};
    std::vector<float> offset = Words<float>(transform.substr(TRANSLATE.size()));
    // As in SVG, a missing second number is 0.
    offset.resize(2);
    return {offset[0], offset[1]};
}

Order ReadOrder(const Xml& element, float resolution, const std::string& file) {
    Order order{.id = element.Get("id"), .placement = Placement(element), .resolution = resolution};
    const auto expect = [&](bool holds, const char* reason) {
        if (!holds) throw Refusal(file, fmt::format("{}: {}", order.id.empty() ? element.tag : order.id, reason));
    };
    expect(!order.id.empty() && order.id.find(' ') == std::string::npos, "a sprite needs an id without spaces");
    if (element.Has("data-box")) {
        const auto box = Words<float>(element.Get("data-box"));
        expect(box.size() == 4 && box[2] > 0 && box[3] > 0, "data-box must be \"x y width height\"");
        order.box = Rect{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
        order.boxIsGiven = true;
    }
    if (element.Has("data-slice")) {
        auto slice = Words<float>(element.Get("data-slice"));
        expect(slice.size() == 1 || slice.size() == 4, "data-slice must be one number or \"left top right bottom\"");
        // One number serves for all four borders; four stay as they are.
        slice.resize(4, float{slice[0]});
        order.layout.slice = {slice[0], slice[1], slice[2], slice[3]};
    }
    if (element.Has("data-tile")) {
        const std::string axes = element.Get("data-tile");
        expect(axes == "x" || axes == "y" || axes == "xy", "data-tile must be x, y or xy");
        // Without a given box the drawing is trimmed and gets a clear pixel all round, which would
        // show as a seam between tiles.
        expect(order.boxIsGiven, "a tiling sprite needs a data-box");
        order.layout.tilesAcross = axes != "y";
        order.layout.tilesDown = axes != "x";
    }
    // Text that is no number reads as 0, which the check below refuses.
    if (element.Has("data-resolution")) order.resolution = std::strtof(element.Get("data-resolution").c_str(), nullptr);
    expect(order.resolution > 0, "data-resolution must be above 0");
    return order;
}

void CollectOrders(const Xml& element, float resolution, const std::string& file, std::vector<Order>& orders) {
    if (element.Has("data-sprite")) {
        Order order = ReadOrder(element, resolution, file);
        auto variants = Words<std::string>(element.Get("data-variants"));
        // A sprite without variants is one order with an empty variant, and so is named by its id
        // alone.
        if (variants.empty()) variants.emplace_back();
        for (const std::string& variant : variants) {
            order.variant = variant;
            orders.push_back(order);
            if (!element.Has("data-dyed")) continue;
            orders.back().style = UNDYED;
            // The dyed twin goes right behind the undyed order, since DrawAll takes the next order
            // for the dyed one. order itself keeps its empty style for the next variant.
            orders.emplace_back(order).style = PRIMARY_DYES;
        }
    }
    for (const Xml& child : element.children) CollectOrders(child, resolution, file, orders);
}

void CollectLinks(const Xml& element, std::set<std::string>& ids, std::set<std::string>& links) {
    for (const auto& [name, value] : element.attributes) {
        if (name == "id") ids.insert(value);
        if (name.ends_with("href") && value.starts_with('#')) links.insert(value.substr(1));
        if (value.starts_with("url(#")) links.insert(value.substr(5, value.find(')') - 5));
    }
    for (const Xml& child : element.children) CollectLinks(child, ids, links);
}

/// Drawing silently skips a link to nothing, which would leave a hole in the art.
void CheckLinks(const Xml& document, const std::string& file) {
    std::set<std::string> ids;
    std::set<std::string> links;
    CollectLinks(document, ids, links);
    for (const std::string& link : links) {
        if (!ids.contains(link)) throw Refusal(file, fmt::format("nothing has the id \"{}\"", link));
    }
}

/// The sheet, hidden among definitions, and then each order as a layer of its own, with the corner of its box at 0,0.
/// The move is made here and not by the pen because anything translucent is clipped to the document's page.
Xml Compose(const Xml& root, const std::vector<Xml>& shared, const std::vector<Order>& orders) {
    Xml document{"svg", root.attributes};
    // A viewBox would scale the layers. Without it, and at 100 percent, one unit of the document
    // is one pixel of the viewport that Draw passes.
    document.attributes.erase("viewBox");
    document.attributes["width"] = document.attributes["height"] = "100%";
    document.attributes.insert({{"xmlns", "http://www.w3.org/2000/svg"},
                                {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                                {"stroke-linejoin", "round"},
                                {"stroke-linecap", "round"}});
    // Of two elements with one id the first counts, and of two style rules the last: the sheet's own win both.
    Xml definitions{"defs", {}, root.children};
    definitions.children.insert(definitions.children.end(), shared.begin(), shared.end());
    std::ranges::copy_if(root.children, std::back_inserter(definitions.children),
                         [](const Xml& child) { return child.tag == "style"; });
    document.children.push_back(std::move(definitions));
    for (size_t index = 0; index < orders.size(); ++index) {
        const Order& order = orders[index];
        const Vec2 size = order.box.Size();
        // Stretches the box slightly to whole pixels: 10.3 units at resolution 2 are 20.6, drawn
        // as 21, so the scale is 21 / 10.3. A box not yet measured is empty and drawn at 1, which
        // makes Measure's numbers artist's units.
        const Vec2 scale = size.x > 0 ? Vec2{order.Pixels(size.x) / size.x, order.Pixels(size.y) / size.y} : Vec2{1, 1};
        // The element keeps its own translate when used, so its placement is taken back here. With
        // translate(100 50) and a box from 5,5 the shift is -105,-55, applied before the scale.
        const Vec2 shift = -order.placement - order.box.min;
        const std::string transform = fmt::format("scale({} {}) translate({} {})", scale.x, scale.y, shift.x, shift.y);
        const Xml use{
            "use",
            {{"href", "#" + order.id}, {"class", order.variant}, {"style", order.style}, {"transform", transform}}};
        document.children.push_back({"g", {{"id", fmt::format("sprite:{}", index)}}, {use}});
    }
    return document;
}

/// Cuts a drawing down to its ink and one clear pixel around it. False when there is no ink.
bool Trim(Bitmap& pixels, Rect& box, float resolution) {
    int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return false;
    // Room for the ink and a clear pixel on both sides: ink in columns 5 to 9 gives 9 - 5 + 3 = 7
    // columns, and starts in column 1.
    Bitmap trimmed = Bitmap::Clear(right - left + 3, bottom - top + 3);
    for (int y = top; y <= bottom; ++y) std::copy_n(&pixels.At(left, y), right - left + 1, &trimmed.At(1, y - top + 1));
    // The clear pixel may lie outside the old box: with ink in column 0 the box begins a pixel
    // further left. Its far corner is worked out from the bitmap, so that box and pixels agree.
    box.min += Vec2{left - 1.f, top - 1.f} / resolution;
    box.max = box.min + Vec2{static_cast<float>(trimmed.width), static_cast<float>(trimmed.height)} / resolution;
    pixels = std::move(trimmed);
    return true;
}

Svg Load(const Xml& document, const std::string& file) {
    const std::string text = document.ToText();
    g_autoptr(GError) error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    if (!svg) throw Refusal(file, error->message);
    return svg;
}

std::string Layer(size_t index) {
    return fmt::format("#sprite:{}", index);
}

/// A box of whole pixels that surely holds the layer's ink.
Rect Measure(const Svg& svg, size_t index, float resolution) {
    const RsvgRectangle viewport{0, 0, LONGEST_SIDE, LONGEST_SIDE};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(svg.get(), Layer(index).c_str(), &viewport, &ink, nullptr, nullptr);
    // Edges go to the pixel grid, which moves them by up to half a pixel: at resolution 2, 3.3
    // becomes 3.5. Two more pixels on all sides make up for that and for soft edges. Trim later
    // cuts the loose box down.
    const auto snap = [&](double edge) { return static_cast<float>(std::round(edge * resolution) / resolution); };
    return Rect{{snap(ink.x), snap(ink.y)}, {snap(ink.x + ink.width), snap(ink.y + ink.height)}}.Grown(2 / resolution);
}

Drawing Draw(const Svg& svg, size_t index, const Order& order, const SheetSource& sheet) {
    const auto expect = [&](bool holds, const char* reason) {
        if (!holds) throw Refusal(sheet.file, fmt::format("{}: {}", order.Name(), reason));
    };
    Rect box = order.box;
    const int width = order.Pixels(box.Size().x);
    const int height = order.Pixels(box.Size().y);
    // Checked before the canvas exists, so that a mistyped size is refused and not allocated.
    expect(width <= LONGEST_SIDE && height <= LONGEST_SIDE, "is too large: lower its data-resolution");
    const Canvas canvas(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    expect(rsvg_handle_render_layer(svg.get(), canvas.Pen(), Layer(index).c_str(), &viewport, nullptr),
           "cannot be drawn");
    Bitmap pixels = canvas.ToBitmap();
    // A given box is kept as it is, empty space included, and may even be blank; a measured one
    // shrinks to the ink.
    expect(order.boxIsGiven || Trim(pixels, box, order.resolution), "draws nothing");

    Drawing drawing{sheet.name + "/" + order.Name(), order.layout, pixels.Encode()};
    Drawing::Layout& layout = drawing.layout;
    layout.width = pixels.width;
    layout.height = pixels.height;
    layout.size = box.Size();
    // Where the artist's 0,0 lies, counted from the left and from the bottom of the box: a box
    // from x = -10 whose lower edge is at y = 0 has the pivot 10,0.
    layout.pivot = {-box.min.x, box.max.y};
    layout.opaque = std::ranges::all_of(pixels.pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
    expect(layout.slice.left + layout.slice.right <= layout.size.x &&
               layout.slice.top + layout.slice.bottom <= layout.size.y,
           "the slice borders overlap");
    return drawing;
}

/// How much of a dye reaches each pixel, as white of that opacity: what the dye added to its channel of the undyed
/// drawing. Nothing when the dye shows nowhere.
std::optional<Drawing> DyeMask(const Drawing& undyed, const Drawing& dyed, int channel, std::string_view suffix) {
    const Bitmap without = undyed.Pixels();
    Bitmap mask = dyed.Pixels();
    // One index serves both bitmaps, so the two drawings must have the same size.
    for (size_t index = 0; index < mask.pixels.size(); ++index) {
        const auto level = [&](const Bitmap& from) {
            return static_cast<int>(from.pixels[index] >> 8 * channel & 255);
        };
        // Copies the level into all four bytes: 20 without and 220 with the dye give 200, or C8,
        // and the pixel C8C8C8C8. A channel that grew darker counts as 0.
        mask.pixels[index] = static_cast<uint32_t>(std::max(level(mask) - level(without), 0)) * 0x01010101u;
    }
    Drawing::Layout layout = undyed.layout;
    // Rebuilds the box that Draw turned into pivot and size, as Trim must move it. The mask then
    // gets a pivot of its own, which lays it in place over the base.
    Rect box = Rect::Around(Vec2{-layout.pivot.x, layout.pivot.y} + layout.size * Vec2{0.5f, -0.5f}, layout.size);
    if (!Trim(mask, box, static_cast<float>(layout.width) / layout.size.x)) return std::nullopt;
    layout = {.width = mask.width, .height = mask.height, .size = box.Size(), .pivot = {-box.min.x, box.max.y}};
    return Drawing{undyed.name + std::string(suffix), layout, mask.Encode()};
}

void AppendChunk(std::string& bytes, std::string_view chunk) {
    const size_t size = chunk.size();
    bytes.append(reinterpret_cast<const char*>(&size), sizeof size).append(chunk);
}

// Moves bytes on past the chunk. The result points into the same string, which must outlive it.
// Chunks have to be taken in the order they were appended.
std::string_view TakeChunk(std::string_view& bytes) {
    size_t size = 0;
    bytes.copy(reinterpret_cast<char*>(&size), sizeof size);
    const std::string_view chunk = bytes.substr(sizeof size, size);
    bytes.remove_prefix(sizeof size + chunk.size());
    return chunk;
}

/// Each drawing as three chunks: name, layout, pixels.
std::string DrawAll(const SheetSource& sheet, const Xml& root, const std::vector<Xml>& shared) {
    std::vector<Order> orders;
    const float resolution =
        root.Has("data-resolution") ? std::strtof(root.Get("data-resolution").c_str(), nullptr) : 1;
    CollectOrders(root, resolution, sheet.file, orders);
    std::vector<Order> inherited;
    for (const Xml& other : shared) {
        // An included sheet without data-template lends its definitions and styles but no sprites.
        if (other.Has("data-template")) CollectOrders(other, resolution, sheet.file, inherited);
    }
    for (const Order& order : inherited) {
        if (std::ranges::find(orders, order.Name(), &Order::Name) == orders.end()) orders.push_back(order);
    }
    const Xml unmeasured = Compose(root, shared, orders);
    // Done after composing, so that ids from included sheets count too.
    CheckLinks(unmeasured, sheet.file);
    // Layers keep the index of their order in both documents. The measured boxes must be in place
    // before the second is composed.
    const Svg ruler = Load(unmeasured, sheet.file);
    for (size_t index = 0; index < orders.size(); ++index) {
        if (!orders[index].boxIsGiven) orders[index].box = Measure(ruler, index, orders[index].resolution);
    }

    const Svg svg = Load(Compose(root, shared, orders), sheet.file);
    std::string bytes;
    const auto append = [&](const Drawing& drawing) {
        AppendChunk(bytes, drawing.name);
        AppendChunk(bytes, {reinterpret_cast<const char*>(&drawing.layout), sizeof drawing.layout});
        AppendChunk(bytes, drawing.encoded);
    };
    for (size_t index = 0; index < orders.size(); ++index) {
        const Drawing drawing = Draw(svg, index, orders[index], sheet);
        append(drawing);
        if (orders[index].style != UNDYED) continue;
        ++index;
        const Drawing dyed = Draw(svg, index, orders[index], sheet);
        if (const auto coat = DyeMask(drawing, dyed, 0, COAT_SUFFIX)) append(*coat);
        if (const auto marking = DyeMask(drawing, dyed, 1, MARKING_SUFFIX)) append(*marking);
    }
    return bytes;
}

/// Without its children, which saves parsing the whole document.
Xml RootElement(const SheetSource& sheet) {
    const size_t start = sheet.text.find("<svg");
    // Without an "<svg" start is npos, the search from there fails as well, and one check does for
    // both.
    const size_t end = sheet.text.find('>', start);
    if (end == std::string::npos) throw Refusal(sheet.file, "is not an SVG document");
    const std::string tag = sheet.text.substr(start, end - start);
    return Xml::Parse(tag + (tag.ends_with('/') ? ">" : "/>"), sheet.file);
}

}  // namespace

SheetSource ReadSheet(const Source& source) {
    SheetSource sheet{source.Stem(), "", source.name, source.Read()};
    sheet.group = RootElement(sheet).Get("data-group");
    // The second part of the path: "animals" for art/animals/horse.svg, and "horse" for
    // art/horse.svg.
    if (sheet.group.empty()) sheet.group = std::next(std::filesystem::path(source.name).begin())->stem().string();
    return sheet;
}

std::vector<Drawing> DrawSheet(const Job& job, const SheetSource& sheet) {
    // A template draws nothing for itself; its sprites are drawn by the sheets that include it.
    if (RootElement(sheet).Has("data-template")) return {};
    const std::string palette = job.Require(PALETTE).Read();
    std::string key = Digest({VERSION, LIBRSVG_VERSION, palette, sheet.name, sheet.text});
    std::vector<SheetSource> included;
    for (const std::string& name : Words<std::string>(RootElement(sheet).Get("data-include"))) {
        const auto sources = job.Sources("art", "/" + name + ".svg");
        if (sources.empty()) throw Refusal(sheet.file, fmt::format("there is no sheet \"{}\" to include", name));
        // Chained in the order of the names, so a change to an included sheet or to that order
        // draws this one anew. Includes of included sheets are not followed.
        key = Digest({key, included.emplace_back(ReadSheet(sources.front())).text});
    }

    const std::string bytes = job.Cached(key, [&] {
        // The palette comes first among the shared parts, so rules of equal weight in included
        // sheets win over it.
        std::vector<Xml> shared{{"style", {}, {{.text = palette}}}};
        for (const SheetSource& other : included) {
            shared.push_back(Xml::Parse(other.text, other.file));
            // As a plain group its root opens no viewport of its own inside the document, yet
            // keeps its attributes.
            shared.back().tag = "g";
        }
        return DrawAll(sheet, Xml::Parse(sheet.text, sheet.file), shared);
    });
    std::vector<Drawing> drawings;
    // New and cached results take the same way through the chunks, so both must hold name, layout
    // and pixels in this order.
    for (std::string_view rest = bytes; !rest.empty();) {
        Drawing& drawing = drawings.emplace_back();
        drawing.name = TakeChunk(rest);
        TakeChunk(rest).copy(reinterpret_cast<char*>(&drawing.layout), sizeof drawing.layout);
        drawing.encoded = TakeChunk(rest);
    }
    return drawings;
}

std::string EncodePng(const Bitmap& bitmap) {
    return Canvas(bitmap).ToPng();
}

}  // namespace grove::pack
