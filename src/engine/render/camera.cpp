/*
 * Keeps the enabled cameras in a list and turns the last of them into the rectangle of world that
 * fills the screen. OnEnable appends and OnDisable removes, so switching off the newest camera
 * gives the view back to the one enabled before it. Both point conversions go through View, which
 * keeps them inverse to each other.
 */
#include "engine/render/camera.h"

namespace grove {
namespace {

constexpr float MIN_HALF_HEIGHT = 0.01f;

Vec2 g_screenSize{1280, 720};
std::vector<Ref<Camera>> g_enabledCameras;

Rect ViewAround(Vec2 centre, float halfHeight) {
    // At 1280 x 720 a half height of 6 gives a view about 21.33 wide and 12 high.
    return Rect::Around(centre, Vec2{Screen::Aspect(), 1} * (2 * halfHeight));
}

}  // namespace

GROVE_COMPONENT(Camera);

Camera* Camera::Main() {
    while (!g_enabledCameras.empty() && !g_enabledCameras.back()) g_enabledCameras.pop_back();
    return g_enabledCameras.empty() ? nullptr : g_enabledCameras.back().Get();
}

void Camera::Describe(Fields& fields) {
    fields.Add("halfHeight", m_halfHeight);
    fields.Add("background", m_background);
}

void Camera::SetHalfHeight(float halfHeight) {
    // FromWorld divides by the view's height, so it must stay above zero.
    m_halfHeight = std::max(halfHeight, MIN_HALF_HEIGHT);
}

float Camera::HalfWidth() const {
    return m_halfHeight * Screen::Aspect();
}

void Camera::OnEnable() {
    g_enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(g_enabledCameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

Vec2 Screen::Size() {
    return g_screenSize;
}

void Screen::SetSize(int width, int height) {
    // At least one pixel each way, so that Aspect never divides by zero.
    g_screenSize = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Screen::Aspect() {
    return g_screenSize.x / g_screenSize.y;
}

Rect Screen::View() {
    const Camera* camera = Camera::Main();
    return camera ? ViewAround(camera->GetNode().World().origin, camera->HalfHeight())
                  : ViewAround({}, Camera::DEFAULT_HALF_HEIGHT);
}

Rect Screen::DrawnView() {
    const Camera* camera = Camera::Main();
    return camera ? ViewAround(camera->GetNode().DrawTransform().origin, camera->HalfHeight()) : View();
}

Vec2 Screen::ToWorld(Vec2 screenPoint) {
    const Rect view = View();
    // Screen y runs down and world y up, hence the swapped ends: in a view from -6 to 6, a screen
    // y of 0.25 gives 3.
    return {Lerp(view.min.x, view.max.x, screenPoint.x), Lerp(view.max.y, view.min.y, screenPoint.y)};
}

Vec2 Screen::FromWorld(Vec2 worldPoint) {
    const Rect view = View();
    return {(worldPoint.x - view.min.x) / view.Size().x, (view.max.y - worldPoint.y) / view.Size().y};
}

}  // namespace grove
