/*
 * Decodes a PNG from memory through SDL_image, converts it to four bytes a pixel and multiplies
 * the colours by alpha, as Bitmap expects.
 */
#include "engine/assets/png.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace grove {

Bitmap DecodePng(std::span<const std::uint8_t> bytes) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!source || !IMG_isPNG(source.get())) throw std::runtime_error("not a PNG picture");

    const Surface decoded(IMG_LoadPNG_RW(source.get()), SDL_FreeSurface);
    // A failed decoding passes on as null, so the one check below covers both steps.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(SDL_GetError());

    Bitmap picture = Bitmap::Clear(rgba->w, rgba->h);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        auto* to = reinterpret_cast<std::uint8_t*>(&picture.At(0, y));
        for (int x = 0; x < picture.width; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Full
            // colour gives alpha itself, so no channel exceeds it.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return picture;
}

}  // namespace grove
