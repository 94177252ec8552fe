#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "level/landscape/level_theme.h"

namespace grove {

/// One layer of the backdrop, which hangs under the camera and repeats sideways without end.
///
/// The first layer is the sky. It is twice as high as the view and the camera scales it with the zoom, so `UpdatePos`
/// brings the point a quarter of a layer's height below its node, where its pieces stand, to the bottom of the view.
class BackgroundParallax final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override { return UNBOUNDED; }

    /// `maxSizeY` is the sky's height; 0 or less leaves the layer at its present height.
    void Init(float maxSizeY);
    void UpdatePos(float maxSizeY);
    /// Follows the camera sideways. Call it after every move of the camera.
    void Execute();
    /// In world units.
    float GetSizeY() const;

private:
    struct Piece {
        void Describe(Fields& fields);

        ThemedSprite art;
        Vec2 at;  ///< From the start of a repeat and the bottom of the view.
        Vec2 scale{1, 1};
    };

    void OnBuild() override;
    void Draw(Painter& painter) override;
    void DrawSky(Painter& painter, const LevelTheme& theme) const;
    void DrawPiece(Painter& painter, const Piece& piece) const;
    float Lift() const;
    const Camera& GetCamera() const;

    float m_parallaxEffect = 0;  ///< 1 moves with the camera, 0 stays in the world.
    Ref<Camera> m_camera;        ///< The main camera when empty.
    Vec2 m_size{24, 12};         ///< Of one repeat.
    std::vector<Piece> m_pieces;
    float m_drift = 0;          ///< Units a second to the right.
    float m_sink = 0;           ///< How far it is drawn lower for each unit that the view climbs.
    bool m_isSky = false;       ///< It fills the view with the theme's sky, and its pieces are placed around the sun.
    bool m_fillsBelow = false;  ///< The lowest row of its pieces goes on down to the bottom of the view.

    float m_length = 0;
    float m_startPosX = 0;
    float m_width = 0;  ///< Half the view's.
};

}  // namespace grove
