// Saves what a window shows as a PNG, and fails when it shows a blank picture.

#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace {

/// A drawn scene has thousands of colours; a window that shows only its clear colour or a flat fill has a handful.
constexpr size_t FEWEST_COLOURS = 64;

unsigned char Channel(unsigned long pixel, unsigned long mask) {
    return static_cast<unsigned char>((pixel & mask) >> __builtin_ctzl(mask));
}

int Grab(Display* display, Window window, const char* file) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 24, SDL_PIXELFORMAT_RGB24);
    std::unordered_set<unsigned long> colours;
    for (int y = 0; y < image->height; ++y) {
        auto* row = static_cast<unsigned char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            colours.insert(pixel);
            row[x * 3] = Channel(pixel, image->red_mask);
            row[x * 3 + 1] = Channel(pixel, image->green_mask);
            row[x * 3 + 2] = Channel(pixel, image->blue_mask);
        }
    }
    const int saved = IMG_SavePNG(surface, file);
    SDL_FreeSurface(surface);
    XDestroyImage(image);
    if (saved != 0) return 1;
    if (colours.size() < FEWEST_COLOURS) {
        std::fprintf(stderr, "%s shows only %zu colours\n", file, colours.size());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display || argc != 3) return 1;
    const int result = Grab(display, std::strtoul(argv[1], nullptr, 10), argv[2]);
    XCloseDisplay(display);
    return result;
}
