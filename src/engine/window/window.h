#pragma once

#include <string>

#include "engine/window/gl_context.h"
#include "engine/window/gl_renderer.h"

union SDL_Event;

namespace grove {

/// The game's resizable window. F11 switches to full screen and back.
class Window {
public:
    /// Throws std::runtime_error when there is no display, unless SDL_VIDEODRIVER=offscreen asks for none.
    Window(const std::string& title, int width, int height);

    /// Call before each frame: posts keys, fingers, typing and the wheel to Input, and keeps Screen's size true.
    void PumpEvents();
    /// Draws the world and shows it; with vertical sync, waits for the display.
    void Present();

    bool QuitRequested() const { return m_quitRequested; }
    /// Minimised, or another window has taken the focus.
    bool InBackground() const { return m_minimised || m_lostFocus; }
    /// There is no point in presenting while this holds.
    bool Minimised() const { return m_minimised; }

    /// Of the display the window is on, in Hz; 60 when it does not say.
    int RefreshRate() const;
    /// False when the driver refuses. Some accept and still do not wait, so limit the frame rate either way.
    bool SetVerticalSync(bool on);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void ToggleFullScreen();
    Vec2 ToScreenPoint(int x, int y) const;

    GlContext m_context;
    GlRenderer m_renderer;
    bool m_quitRequested = false;
    bool m_minimised = false;
    bool m_lostFocus = false;
};

}  // namespace grove
