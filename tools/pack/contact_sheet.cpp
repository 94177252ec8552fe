/*
 * Draws all the given sprites on one captioned sheet, as a PNG. ContactSheet first places the
 * cells in rows, which settles the height of the picture, and then has DrawCell paint each one
 * with its guides.
 */
#include <fmt/format.h>

#include "pack/canvas.h"
#include "pack/sheet.h"

namespace grove::pack {
namespace {

constexpr float WIDTH = 1600;
constexpr float GAP = 16;
constexpr float CAPTION_HEIGHT = 34;
constexpr float LETTER_WIDTH = 7.5f;

struct Cell {
    const Drawing* drawing;
    Vec2 corner;
    float scale;
};

std::string Id(const Drawing& drawing) {
    // "ui/button" gives "button". Without a slash, rfind gives npos, and adding 1 wraps to 0, so
    // the whole name stays.
    return drawing.name.substr(drawing.name.rfind('/') + 1);
}

void DrawGuides(cairo_t* pen, const Drawing::Layout& layout) {
    cairo_set_line_width(pen, 1);
    cairo_set_source_rgba(pen, 0, 0, 0, 0.15);
    cairo_rectangle(pen, 0, 0, layout.size.x, layout.size.y);
    cairo_stroke(pen);
    cairo_set_source_rgb(pen, 1, 0, 0.8);
    if (const SliceBorders& slice = layout.slice; slice != SliceBorders{}) {
        cairo_rectangle(pen, slice.left, slice.top, layout.size.x - slice.left - slice.right,
                        layout.size.y - slice.top - slice.bottom);
    }
    // Keeps the circle from being joined by a line to the rectangle before it.
    cairo_new_sub_path(pen);
    // The pivot is measured from the bottom and cairo counts downward: at height 100, a pivot at
    // 20 is drawn at 80.
    cairo_arc(pen, layout.pivot.x, layout.size.y - layout.pivot.y, 2.5, 0, 2 * PI);
    cairo_stroke(pen);
}

void DrawCell(cairo_t* pen, const Cell& cell) {
    const Drawing::Layout& layout = cell.drawing->layout;
    // Drops the shift and scale that the previous cell left on the pen.
    cairo_identity_matrix(pen);
    cairo_translate(pen, cell.corner.x, cell.corner.y);
    cairo_set_source_rgb(pen, 0.1, 0.1, 0.15);
    cairo_move_to(pen, 0, 12);
    cairo_show_text(pen, Id(*cell.drawing).c_str());
    cairo_move_to(pen, 0, 27);
    cairo_show_text(pen, fmt::format("{:.0f}x{:.0f}", layout.size.x, layout.size.y).c_str());
    cairo_new_path(pen);

    cairo_translate(pen, 0, CAPTION_HEIGHT);
    cairo_scale(pen, cell.scale, cell.scale);
    cairo_save(pen);
    // From pixels to layout units: 200 pixels for a size of 100 are halved. The restore below puts
    // the guides back in layout units.
    cairo_scale(pen, layout.size.x / layout.width, layout.size.y / layout.height);
    // The pen keeps its own reference to the surface, so the temporary canvas may go before the
    // paint.
    cairo_set_source_surface(pen, Canvas(cell.drawing->Pixels()).Surface(), 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);
    DrawGuides(pen, layout);
}

}  // namespace

std::string ContactSheet(const std::vector<Drawing>& drawings) {
    std::vector<Cell> cells;
    Vec2 cursor{GAP, GAP};
    float bottom = GAP;
    for (const Drawing& drawing : drawings) {
        // Only shrinks: of 1600, 1568 are usable, so a sprite 3136 wide is halved.
        const float scale = std::min(1.f, (WIDTH - 2 * GAP) / drawing.layout.size.x);
        const Vec2 size = drawing.layout.size * scale;
        // Wide enough for the caption too, counted as at least 7 letters, or 52.5.
        const float width = std::max(size.x, LETTER_WIDTH * std::max<float>(7, Id(drawing).size()));
        if (cursor.x + width > WIDTH) cursor = {GAP, bottom};
        cells.push_back({&drawing, cursor, scale});
        cursor.x += std::ceil(width) + GAP;
        // The lowest edge so far, gap included: the top of the next row, and in the end the height
        // of the picture.
        bottom = std::max(bottom, cursor.y + CAPTION_HEIGHT + std::ceil(size.y) + GAP);
    }

    const Canvas canvas(static_cast<int>(WIDTH), static_cast<int>(bottom));
    cairo_set_source_rgb(canvas.Pen(), 0.66, 0.78, 0.85);
    cairo_paint(canvas.Pen());
    cairo_set_font_size(canvas.Pen(), 13);
    for (const Cell& cell : cells) DrawCell(canvas.Pen(), cell);
    return canvas.ToPng();
}

}  // namespace grove::pack
