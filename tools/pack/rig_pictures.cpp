/*
 * Paints posed rigs with cairo and encodes them as PNG: strips of a clip's frames, a sheet of the
 * skins and a square portrait. The constructor cuts the rig's sprites out of their pages, and from
 * then on the methods only read them. Each picture takes two passes: Place yields the parts of a
 * pose, whose bounds settle the scale, and then Draw paints the parts in list order. The rig is
 * held by reference and must outlive the object.
 */
#include "pack/rig_pictures.h"

#include <fmt/format.h>

namespace grove::pack {
namespace {

constexpr float SHEET_WIDTH = 1600;
constexpr int FRAMES = 8;
constexpr int SKIN_COLUMNS = 8;
constexpr float CAPTION_HEIGHT = 18;
constexpr float MARGIN = 4;

Rect Joined(const Rect& a, const Rect& b) {
    return a.Including(b.min).Including(b.max);
}

/// A row of equal cells that each hold `bounds`, standing on a common ground line.
struct Row {
    // scale reads width and the grown bounds, not the parameter, so the members must stay declared
    // in this order. With 8 columns a cell is 200 wide; grown bounds of 100 by 400 get min(1.5, 2,
    // 0.75) = 0.75 and are drawn 300 high.
    Row(const Rect& bounds, int columns)
        : bounds(bounds.Grown(MARGIN)),
          width(SHEET_WIDTH / static_cast<float>(columns)),
          scale(std::min({1.5f, width / this->bounds.Size().x, 1.5f * width / this->bounds.Size().y})) {}

    float Height() const { return CAPTION_HEIGHT + bounds.Size().y * scale; }
    // Where the rig's 0,0 lands. The rig's y runs up and the canvas's down, so the top of the
    // bounds comes right below the caption. No column enters into y, hence the common ground line.
    Vec2 Origin(int column, float top) const {
        return {(static_cast<float>(column) + 0.5f) * width - bounds.Centre().x * scale,
                top + CAPTION_HEIGHT + bounds.max.y * scale};
    }

    Rect bounds;
    float width;
    float scale;
};

Canvas Backdrop(float height) {
    // The cast cuts off a fraction, so one more row holds the rest.
    Canvas canvas(static_cast<int>(SHEET_WIDTH), static_cast<int>(height) + 1);
    cairo_set_source_rgb(canvas.Pen(), 0.77, 0.92, 0.97);
    cairo_paint(canvas.Pen());
    cairo_set_font_size(canvas.Pen(), 14);
    return canvas;
}

void DrawCaption(cairo_t* pen, Vec2 corner, const std::string& text) {
    cairo_set_source_rgb(pen, 0.1, 0.1, 0.15);
    cairo_move_to(pen, corner.x + MARGIN, corner.y + CAPTION_HEIGHT - MARGIN);
    cairo_show_text(pen, text.c_str());
    cairo_new_path(pen);
}

void DrawGround(cairo_t* pen, float y) {
    cairo_set_source_rgb(pen, 0.31, 0.64, 0.18);
    cairo_rectangle(pen, 0, y, SHEET_WIDTH, 2);
    cairo_fill(pen);
}

}  // namespace

RigPictures::RigPictures(const RigData& rig) : m_rig(rig) {
    std::map<int, EncodedBitmap> pages;
    for (const RigData::Attachment& attachment : rig.attachments) {
        for (const SpriteRef sprite : {attachment.base, attachment.coat, attachment.marking}) {
            if (!sprite) continue;
            // Each page is loaded once; the pages go when the constructor ends, and just the cut
            // pieces stay.
            if (!pages.contains(sprite->page)) pages.emplace(sprite->page, Atlas::Load(sprite->page));
            m_pixels[sprite->name] = pages.at(sprite->page).Cut(sprite->pixels);
        }
    }
}

std::vector<PlacedPart> RigPictures::Place(const RigData::Skin& skin, const RigData::Clip* clip, float progress) const {
    Pose pose;
    // The clip is applied over the rest pose, so this must come first.
    pose.Rest(m_rig, skin);
    if (clip) pose.Apply(*clip, progress);
    std::vector<PlacedPart> parts;
    pose.Place(m_rig, parts);
    return parts;
}

void RigPictures::Draw(cairo_t* pen, std::span<const PlacedPart> parts, const RigData::Skin& skin, Vec2 origin,
                       float scale) const {
    // The index into parts is also the one into m_rig.parts, so a caller may clear an attachment
    // but must not remove a part.
    for (size_t index = 0; index < parts.size(); ++index) {
        const PlacedPart& part = parts[index];
        // A part squashed to nothing has a matrix that cannot be inverted, and that would put the
        // pen into an error state for all later drawing.
        if (!part.attachment || std::abs(part.transform.Determinant()) < 1e-4f) continue;
        const auto layer = [&](SpriteRef sprite, std::optional<Color> dye) {
            if (!sprite) return;
            const Bitmap& pixels = m_pixels.at(sprite->name);
            const Rect box = sprite->PixelBounds();
            const Vec2 step{sprite->size.x / static_cast<float>(pixels.width),
                            -sprite->size.y / static_cast<float>(pixels.height)};
            // Read from right to left: from a pixel to the part's own units, into the rig's space,
            // then flipped and scaled onto the canvas. With the origin at y 100 and scale 2, a rig
            // height of 10 comes to 100 - 20 = 80.
            const Transform map = Transform::From(origin, 0, {scale, -scale}) * part.transform *
                                  Transform::From({box.min.x, box.max.y}, 0, step);
            const cairo_matrix_t matrix{map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y};
            const Canvas source(pixels);
            cairo_save(pen);
            cairo_transform(pen, &matrix);
            if (dye || m_rig.parts[index].glows) cairo_set_operator(pen, CAIRO_OPERATOR_ADD);
            // The mask's opacity says how much of the dye to add to what is below, which is why
            // the base layer comes first.
            if (dye) {
                cairo_set_source_rgba(pen, dye->r, dye->g, dye->b, part.alpha);
                cairo_mask_surface(pen, source.Surface(), 0, 0);
            } else {
                cairo_set_source_surface(pen, source.Surface(), 0, 0);
                cairo_paint_with_alpha(pen, part.alpha);
            }
            cairo_restore(pen);
        };
        layer(part.attachment->base, std::nullopt);
        layer(part.attachment->coat, skin.coat);
        layer(part.attachment->marking, skin.marking);
    }
}

std::string RigPictures::Filmstrip(std::span<const RigData::Clip* const> clips, const RigData::Skin& skin) const {
    const auto frame = [&](const RigData::Clip* clip, int column) {
        // Divides by 7, so that the first of 8 frames shows the start and the last the very end.
        return Place(skin, clip, static_cast<float>(column) / (FRAMES - 1));
    };
    std::vector<Row> rows;
    float height = 0;
    for (const RigData::Clip* clip : clips) {
        Rect bounds;
        // One box for all frames, or the figure would change its scale from frame to frame.
        for (int column = 0; column < FRAMES; ++column) bounds = Joined(bounds, BoundsOf(frame(clip, column)));
        height += rows.emplace_back(bounds, FRAMES).Height();
    }

    const Canvas canvas = Backdrop(height);
    float top = 0;
    for (size_t index = 0; index < clips.size(); ++index) {
        const Row& row = rows[index];
        DrawCaption(canvas.Pen(), {0, top}, fmt::format("{}, {} s", clips[index]->name, clips[index]->seconds));
        DrawGround(canvas.Pen(), row.Origin(0, top).y);
        for (int column = 0; column < FRAMES; ++column) {
            Draw(canvas.Pen(), frame(clips[index], column), skin, row.Origin(column, top), row.scale);
        }
        top += row.Height();
    }
    return canvas.ToPng();
}

std::string RigPictures::SkinSheet() const {
    Rect bounds;
    for (const RigData::Skin& skin : m_rig.skins) bounds = Joined(bounds, BoundsOf(Place(skin)));
    const Row row(bounds, SKIN_COLUMNS);
    const int count = static_cast<int>(m_rig.skins.size());
    // Rounds up: 17 skins take (17 + 7) / 8 = 3 rows.
    const int rows = (count + SKIN_COLUMNS - 1) / SKIN_COLUMNS;
    const Canvas canvas = Backdrop(row.Height() * static_cast<float>(rows));
    for (int index = 0; index < count; ++index) {
        const RigData::Skin& skin = m_rig.skins[index];
        const int column = index % SKIN_COLUMNS;
        const int line = index / SKIN_COLUMNS;
        const float top = row.Height() * static_cast<float>(line);
        DrawCaption(canvas.Pen(), {row.width * static_cast<float>(column), top}, skin.name + " " + skin.title);
        Draw(canvas.Pen(), Place(skin), skin, row.Origin(column, top), row.scale);
    }
    return canvas.ToPng();
}

std::string RigPictures::Portrait(const RigData::Skin& skin, int side) const {
    const auto& [subject, leastSide] = m_rig.portrait.value();
    std::vector<PlacedPart> parts = Place(skin);
    for (size_t index = 0; index < parts.size(); ++index) {
        // Climbs the parents to the subject or past the root. Parts that do not hang from the
        // subject lose their picture but keep their place in the list.
        int part = static_cast<int>(index);
        while (part != subject && part != RigData::NONE) part = m_rig.parts[part].parent;
        if (part != subject) parts[index].attachment = nullptr;
    }
    const Rect bounds = BoundsOf(parts);
    const float extent = std::max({leastSide, bounds.Size().x, bounds.Size().y});
    const Rect frame = Rect::Around(bounds.Centre(), {extent, extent});
    const Canvas canvas(side, side);
    const float scale = static_cast<float>(side) / extent;
    // Brings the frame's top left corner to the canvas's. A frame 100 wide from x = -50, on 200
    // pixels, has scale 2 and puts the rig's 0 at x = 100.
    Draw(canvas.Pen(), parts, skin, Vec2{-frame.min.x, frame.max.y} * scale, scale);
    return canvas.ToPng();
}

}  // namespace grove::pack
