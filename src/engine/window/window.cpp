/*
 * Connects an SDL window to the engine's input, screen size and drawing. PumpEvents drains SDL's
 * queue through Handle, which posts keys, text and pointers to Input and keeps the window's state
 * in flags, and then tells Screen the drawable size. Present draws the world and swaps the
 * buffers. Pointer positions are passed on as fractions of the window, so pixel density does not
 * matter to them.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"

namespace grove {
namespace {

using Phase = PointerEvent::Phase;

// In window units, which can be larger than pixels on a dense display.
constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;
constexpr int USUAL_REFRESH_RATE = 60;

/// By place on the keyboard, so that Q, W and E stay side by side in every layout.
std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_Q:
            return Key::Q;
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_E:
            return Key::E;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        // PostKey drops every key that ends up here.
        default:
            return {};
    }
}

void PostKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Only presses are dropped. A release still goes through, so a key pressed before Alt does not
    // stay down.
    if (down && (event.keysym.mod & KMOD_LALT)) return;  // Alt+Tab and the like are the desktop's.
    if (const auto key = KeyAt(event.keysym.scancode)) Input::PostKey(*key, down);
}

void PostFinger(Phase phase, const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result fits an int and is
    // not negative: 4294967301 becomes 5. The position already runs from 0 to 1.
    Input::PostPointer(phase, static_cast<int>(event.fingerId & INT32_MAX), {event.x, event.y});
}

}  // namespace

Window::Window(const std::string& title, int width, int height)
    : m_context(GlContext::Target::Display, title, width, height) {
    // Otherwise SDL would also report each touch as a mouse event, and one tap would be posted
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetWindowMinimumSize(m_context.Handle(), MIN_WIDTH, MIN_HEIGHT);
    // Applies to the current context, so the context has to exist by now. A refusal is no error
    // here.
    SetVerticalSync(true);
    // Gives Screen a size before the first frame.
    PumpEvents();
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    int width = 0, height = 0;
    // Asked after the events, so a resize among them already counts. This size is in pixels,
    // unlike the one ToScreenPoint uses.
    SDL_GL_GetDrawableSize(m_context.Handle(), &width, &height);
    Screen::SetSize(width, height);
}

void Window::Present() {
    m_renderer.Draw(Render::DrawWorld());
    SDL_GL_SwapWindow(m_context.Handle());
}

int Window::RefreshRate() const {
    // Zeroed, so a failed query also ends at the usual rate.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_context.Handle()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

bool Window::SetVerticalSync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowChange(event.window.event);
            break;
        case SDL_KEYDOWN:
            // Holding F11 sends repeats, which would flip the mode back and forth. The key then
            // falls through to PostKey, where KeyAt does not know it.
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) ToggleFullScreen();
            [[fallthrough]];
        case SDL_KEYUP:
            PostKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::PostText(event.text.text);
            break;
        case SDL_FINGERDOWN:
            PostFinger(Phase::Down, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            PostFinger(Phase::Move, event.tfinger);
            break;
        case SDL_FINGERUP:
            PostFinger(Phase::Up, event.tfinger);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::PostPointer(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, Input::MOUSE_FINGER,
                               ToScreenPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Posted whether or not a button is held.
            Input::PostPointer(Phase::Move, Input::MOUSE_FINGER, ToScreenPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY},
                             ToScreenPoint(event.wheel.mouseX, event.wheel.mouseY));
            break;
        default:
            break;
    }
}

// Minimising and losing the focus are tracked apart, because a visible window can lack the focus.
void Window::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
            m_minimised = true;
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            m_minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // A window that has the focus counts as visible, even if no restore event came first.
            m_lostFocus = m_minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_lostFocus = true;
            // Releases may go to another window from now on, so whatever is held is let go here.
            Input::PostReleaseAll();
            break;
        default:
            break;
    }
}

void Window::ToggleFullScreen() {
    // The desktop mode's flag contains the SDL_WINDOW_FULLSCREEN bit, so this one test covers it.
    const bool full = SDL_GetWindowFlags(m_context.Handle()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_context.Handle(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Mouse positions come in window units and are divided by the window's size in the same units: x =
// 480 in a window 1920 wide gives 0.25. Fingers arrive in this form already.
Vec2 Window::ToScreenPoint(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(m_context.Handle(), &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)};
}

}  // namespace grove
