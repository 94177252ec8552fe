#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace grove {

/// SDL's video system, a window and its current OpenGL ES context. One at a time.
class GlContext {
public:
    enum class Target { Display, Offscreen };

    /// Throws std::runtime_error, in words meant for the player.
    GlContext(Target target, const std::string& title, int width, int height);

    SDL_Window* Handle() const { return m_window.get(); }

private:
    struct VideoSystem {
        explicit VideoSystem(Target target);
        ~VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };

    VideoSystem m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace grove
