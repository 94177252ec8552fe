#pragma once

#include "engine/scene/component.h"

namespace grove {

/// Looks straight at the world from its node's position. The node's rotation and scale play no part.
class Camera final : public Component {
public:
    static constexpr float DEFAULT_HALF_HEIGHT = 6;

    /// The camera that was enabled last, or null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// World units from the middle of the screen to its top. The width follows from the screen's shape.
    float HalfHeight() const { return m_halfHeight; }
    void SetHalfHeight(float halfHeight);
    float HalfWidth() const;
    Color Background() const { return m_background; }

private:
    bool WakesEarly() const override { return true; }
    void OnBuild() override { RefuseIf(m_halfHeight <= 0, "halfHeight must be positive"); }
    void OnEnable() override;
    void OnDisable() override;

    float m_halfHeight = DEFAULT_HALF_HEIGHT;
    Color m_background = Color::Hex(0x62C2F5);
};

/// The window's picture, or the virtual one of a headless run, as the main camera fills it. With no camera it shows
/// the origin at the default half height.
namespace Screen {

/// In pixels; 1280 x 720 until set.
Vec2 Size();
void SetSize(int width, int height);
/// Width over height.
float Aspect();

/// The part of the world on screen.
Rect View();
/// As View, but where the camera is drawn: smoothed between physics steps when a body carries it.
Rect DrawnView();
/// Screen points run from 0 to 1, starting at the top left corner, as pointer events do.
Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);

}  // namespace Screen
}  // namespace grove
