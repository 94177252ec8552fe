/*
 * Pairs a cairo image surface with the pen that draws on it and frees both; the raw pointers it
 * gives out remain its own.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "engine/assets/bitmap.h"

namespace grove::pack {

/// A picture for cairo to draw on.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Bitmap& bitmap);

    cairo_t* Pen() const { return m_pen.get(); }
    cairo_surface_t* Surface() const { return m_surface.get(); }
    Bitmap ToBitmap() const;
    std::string ToPng() const;

private:
    // Declared before the pen, which is created from it and destroyed first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_pen;
};

}  // namespace grove::pack
