/*
 * Moves pictures between Bitmap and a cairo surface, and writes them as PNG. Both conversions swap
 * red and blue on the way and reach the surface's memory through PixelsOf.
 */
#include "pack/canvas.h"

#include <algorithm>

namespace grove::pack {
namespace {

/// Cairo keeps blue where a Bitmap keeps red.
uint32_t SwapRedAndBlue(uint32_t pixel) {
    // 0xAABBCCDD becomes 0xAADDCCBB. Doing it twice gives the pixel back, so it serves both
    // directions.
    return (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
}

uint32_t* PixelsOf(cairo_surface_t* surface) {
    // Cairo may still hold drawing back, and must finish it before its memory is touched directly.
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      m_pen(cairo_create(Surface()), cairo_destroy) {}

Canvas::Canvas(const Bitmap& bitmap) : Canvas(bitmap.width, bitmap.height) {
    // At four bytes a pixel cairo leaves no gap between rows, so the pixels can be copied as one
    // run.
    std::ranges::transform(bitmap.pixels, PixelsOf(Surface()), SwapRedAndBlue);
    // Tells cairo that its memory was changed behind its back.
    cairo_surface_mark_dirty(Surface());
}

Bitmap Canvas::ToBitmap() const {
    Bitmap bitmap = Bitmap::Clear(cairo_image_surface_get_width(Surface()), cairo_image_surface_get_height(Surface()));
    const uint32_t* pixels = PixelsOf(Surface());
    std::transform(pixels, pixels + bitmap.pixels.size(), bitmap.pixels.begin(), SwapRedAndBlue);
    return bitmap;
}

std::string Canvas::ToPng() const {
    std::string png;
    // Cairo hands over the file in pieces, and `into` is the string that gathers them.
    const auto append = [](void* into, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(Surface(), append, &png);
    return png;
}

}  // namespace grove::pack
