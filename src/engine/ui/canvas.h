#pragma once

#include <span>

#include "engine/scene/listed.h"
#include "engine/ui/widget.h"

namespace grove {

/// The root of a piece of UI. It covers the screen, standing in the world in front of the camera, and draws all
/// that is under it in tree order. Of two canvases the one with the higher `order` is in front.
class Canvas final : public Listed<Canvas, Widget> {
public:
    /// Always on screen; other shapes of screen add to the width or to the height.
    static constexpr Vec2 BASE_SIZE{1920, 1080};
    static constexpr int DEFAULT_ORDER = 1000;

    Canvas() { m_order = DEFAULT_ORDER; }
    void Describe(Fields& fields) override;
    bool DrawsChildren() const override { return true; }

    /// The live canvases, back to front.
    static std::span<Canvas* const> All();
    /// Follows the camera and the screen, and lays everything out.
    void Refresh();

    /// The part of the world that the screen shows, as this canvas last saw it.
    Rect View() const { return m_view; }

private:
    void OnCreate() override;
    void Draw(Painter& painter) override;
    void CoverScreen();

    bool m_inWorld = false;  ///< Keeps its own place, scale and size, like a bar over a hero's head.
    Rect m_view;
};

}  // namespace grove
