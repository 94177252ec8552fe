#include "engine/window/gl_context.h"

#include <SDL.h>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace grove {
namespace {

/// Said to whoever started the program where no window can be shown.
constexpr const char* NO_DISPLAY =
    "no display to open a window on: run it from a desktop session, or set DISPLAY to the display to use";

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// With no display SDL quietly falls back on a driver that shows nothing. That is fine only when asked for.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!asked || driver != asked);
}

}  // namespace

GlContext::VideoSystem::VideoSystem(Target target) {
    if (target == Target::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise an interrupt would become a quit event, which nobody reads here.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#ifdef __GLIBC__
    // A software driver keeps textures on the heap. A fixed threshold hands large blocks back to the system.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string(NO_DISPLAY) + " (" + SDL_GetError() + ")");
}

GlContext::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlContext::GlContext(Target target, const std::string& title, int width, int height)
    : m_video(target), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    if (FellBackToNoDisplay()) throw std::runtime_error(NO_DISPLAY);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    const Uint32 flags =
        target == Target::Display ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    flags | SDL_WINDOW_OPENGL));
    if (!m_window) Fail("cannot open a window");
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context) Fail("cannot start OpenGL ES 2");
}

}  // namespace grove
