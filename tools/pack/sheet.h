#pragma once

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "pack/job.h"

namespace grove::pack {

/// One marked element of a sheet, drawn.
struct Drawing {
    /// All that is known of it but its name and pixels.
    struct Layout {
        int width = 0;  ///< Of the pixels, which are denser or sparser than `size` by the resolution.
        int height = 0;
        Vec2 size;
        Vec2 pivot;
        SliceBorders slice;
        bool tilesAcross = false;
        bool tilesDown = false;
        bool opaque = false;
    };

    std::string name;  ///< "sheet/id".
    Layout layout;
    std::string encoded;

    Bitmap Pixels() const { return EncodedBitmap(encoded).Whole(); }
};

/// The sheet in a file under art/. Its group is the folder it lies in directly under art/, or the root element's
/// data-group.
SheetSource ReadSheet(const Source& source);

/// Draws each marked element of the sheet with the shared palette, in document order; the result is cached. Safe to
/// call from several threads. Throws a Refusal that names the element.
std::vector<Drawing> DrawSheet(const Job& job, const SheetSource& sheet);

std::string EncodePng(const Bitmap& bitmap);
/// A PNG of the drawings side by side, with their names, pivots and slice borders.
std::string ContactSheet(const std::vector<Drawing>& drawings);

}  // namespace grove::pack
