/*
 * Draws the world into an off-screen framebuffer and returns the pixels as an image that can be
 * saved or sampled. The first Take() sets up a hidden context, a renderer and the framebuffer;
 * later calls reuse them and only fit the colour and depth storage to the draw list's screen size.
 */
#include "engine/window/screenshot.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/render/render.h"
#include "engine/window/gl_context.h"
#include "engine/window/gl_renderer.h"

namespace grove {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

class OffscreenTarget {
public:
    // The context member is built before this body runs, so the GL calls have a context. The
    // framebuffer and the depth buffer stay bound from here on, and Draw relies on both.
    OffscreenTarget() {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenTextures(1, &m_texture);
        GLuint depth = 0;
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }

    Screenshot Draw(const DrawList& list) {
        Screenshot shot{static_cast<int>(list.ScreenSize().x), static_cast<int>(list.ScreenSize().y)};
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, shot.width, shot.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, shot.width, shot.height);
        // Can only be asked once colour and depth both have storage of this size.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("cannot draw off-screen at this size");
        }
        m_renderer.Draw(list);

        // Four-byte pixels keep each row a multiple of four bytes, OpenGL's default packing, so
        // rows arrive without padding.
        const std::ptrdiff_t pitch = shot.width * BYTES_PER_PIXEL;
        shot.pixels.resize(pitch * shot.height);
        glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
        // OpenGL returns the bottom row first, so rows trade places with their mirror image. Of 5
        // rows, 0 swaps with 4 and 1 with 3, while 2 stays.
        for (int row = 0; row < shot.height / 2; ++row) {
            const auto upper = shot.pixels.begin() + row * pitch;
            std::swap_ranges(upper, upper + pitch, shot.pixels.end() - (row + 1) * pitch);
        }
        return shot;
    }

private:
    // Must stay the first member: it has to exist before anything that uses OpenGL.
    GlContext m_context{GlContext::Target::Offscreen, "", 1, 1};
    GlRenderer m_renderer;
    GLuint m_texture = 0;
};

}  // namespace

Screenshot Screenshot::Take() {
    // Never torn down: at exit the driver's own handlers may already have run.
    static OffscreenTarget& target = *std::make_unique<OffscreenTarget>().release();
    return target.Draw(Render::DrawWorld());
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and does not free them; saving only reads them, hence the
    // const_cast.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                           width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot save " + file.string() + ": " + SDL_GetError());
    }
}

Color Screenshot::At(int x, int y) const {
    // In an image 10 wide, x = 3 and y = 2 start at byte (2 * 10 + 3) * 4 = 92. Alpha is left out,
    // and at() throws std::out_of_range past the last pixel.
    const std::size_t first = (static_cast<std::size_t>(y) * width + x) * BYTES_PER_PIXEL;
    return Color::Hex(pixels.at(first) << 16 | pixels.at(first + 1) << 8 | pixels.at(first + 2));
}

}  // namespace grove
