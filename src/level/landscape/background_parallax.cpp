/*
 * Draws one backdrop layer that trails the camera and repeats without a visible end. Init records
 * the start position and sizes; Execute then shifts the node by a share of the camera's travel and
 * moves the start by one layer length when the camera has passed it. Draw takes the current theme,
 * or draws nothing without one. It fills the view through DrawSky, or applies drift and Lift and
 * has DrawPiece repeat the pieces across the view.
 */
#include "level/landscape/background_parallax.h"

#include "engine/render/painter.h"

namespace grove {
namespace {

// Units above the bottom of the view. Below the horizon the hills cover the sky, so none is drawn.
constexpr float HORIZON = 4.2f;
// Where the lower gradient ends and the upper one begins, measured like the horizon.
constexpr float MID_SKY = 7.4f;

/// The height of the view's middle for which the layers are drawn, and how far from it they still answer.
constexpr float EYE_LEVEL = 2.7f;
// Lift clamps to these two, so the layers stop answering to a view that goes lower or higher
// still.
constexpr float DEEPEST_DIVE = 4;
constexpr float HIGHEST_CLIMB = 14;

void DrawGradient(Painter& painter, const Rect& rect, Color bottom, Color top) {
    const Vertex corners[] = {{rect.min, {}, bottom},
                              {{rect.max.x, rect.min.y}, {}, bottom},
                              {rect.max, {}, top},
                              {{rect.min.x, rect.max.y}, {}, top}};
    painter.DrawPolygon({}, corners);
}

}  // namespace

GROVE_COMPONENT(BackgroundParallax);

void BackgroundParallax::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("m_parallaxEffect", m_parallaxEffect);
    fields.Add("m_camera", m_camera);
    fields.Add("size", m_size);
    fields.Add("pieces", m_pieces);
    fields.Add("drift", m_drift);
    fields.Add("sink", m_sink);
    fields.Add("isSky", m_isSky);
    fields.Add("fillsBelow", m_fillsBelow);
}

void BackgroundParallax::Piece::Describe(Fields& fields) {
    fields.Require("art", art);
    fields.Add("at", at);
    fields.Add("scale", scale);
}

// The width is a divisor in DrawPiece and the modulus of the drift in Draw, so zero would break
// both.
void BackgroundParallax::OnBuild() {
    RefuseIf(m_size.x <= 0 || m_size.y <= 0, "size must be positive");
}

// Has to run before Execute, which needs the start, length and half width taken here. The half
// width is not refreshed there when the view later changes.
void BackgroundParallax::Init(float maxSizeY) {
    m_startPosX = Position().x;
    m_length = m_size.x * GetNode().Scale().x;
    m_width = GetCamera().HalfWidth();
    if (maxSizeY > 0) UpdatePos(maxSizeY);
}

void BackgroundParallax::UpdatePos(float maxSizeY) {
    GetNode().SetLocalPosition({GetNode().LocalPosition().x, (maxSizeY - GetSizeY()) * -0.25f});
}

// With an effect of 0.5, a length of 24, a half width of 10 and a start of 0, a camera at x 21
// gives a passed of 10.5, so the start becomes 24. The position was set before that, so the shift
// shows at the next call. One call moves the start by one length at most.
void BackgroundParallax::Execute() {
    const float cameraX = GetCamera().Position().x;
    GetNode().SetPosition({m_startPosX + cameraX * m_parallaxEffect, Position().y});
    const float passed = cameraX * (1 - m_parallaxEffect);
    if (passed > m_startPosX + m_width) {
        m_startPosX += m_length;
    } else if (passed < m_startPosX - m_width) {
        m_startPosX -= m_length;
    }
}

float BackgroundParallax::GetSizeY() const {
    return m_size.y * GetNode().Scale().y;
}

/// The country rises as the view widens or dives, or the level's own ground would hide it, and sinks as the view
/// climbs.
float BackgroundParallax::Lift() const {
    constexpr float SHARE_OF_EXTRA_HEIGHT = 0.3f;
    constexpr float SHARE_OF_DIVE = 0.75f;
    const Rect view = Screen::View();
    // A view centred at 0.7 is 2 below eye level and lifts the layer by 1.5. One centred at 6.7 is
    // 4 above it and, with a sink of 0.1, lowers the layer by 0.4.
    const float climb = std::clamp(view.Centre().y - EYE_LEVEL, -DEEPEST_DIVE, HIGHEST_CLIMB);
    return (view.Size().y - 2 * Camera::DEFAULT_HALF_HEIGHT) * SHARE_OF_EXTRA_HEIGHT -
           climb * (climb < 0 ? SHARE_OF_DIVE : m_sink);
}

const Camera& BackgroundParallax::GetCamera() const {
    return *(m_camera ? m_camera : Ref<Camera>(Camera::Main()));
}

void BackgroundParallax::Draw(Painter& painter) {
    const LevelTheme* theme = LevelTheme::Current();
    if (!theme) return;
    if (m_isSky) return DrawSky(painter, *theme);
    // The drift wraps at the width of one repeat, where the picture looks the same again. A drift
    // of 0.5 over a width of 24 gives 1 after 50 seconds, not 25.
    const auto drifted = static_cast<float>(std::fmod(Time::Now() * m_drift, m_size.x));
    painter.SetTransform(painter.GetTransform() * Transform::From({drifted, m_size.y * -0.25f + Lift()}));
    for (const Piece& piece : m_pieces) DrawPiece(painter, piece);
}

void BackgroundParallax::DrawSky(Painter& painter, const LevelTheme& theme) const {
    painter.SetTransform({});
    const Rect view = painter.VisibleArea();
    const float foot = view.min.y + Lift();
    const float middle = foot + MID_SKY;
    DrawGradient(painter, {{view.min.x, foot + HORIZON}, {view.max.x, middle}}, theme.horizon, theme.sky);
    // A low view can end below the middle of the sky, and then there is no upper part to draw.
    if (middle < view.max.y) DrawGradient(painter, {{view.min.x, middle}, view.max}, theme.sky, theme.zenith);
    for (const Piece& piece : m_pieces) {
        painter.SetTransform(Transform::From(view.min + view.Size() * theme.sun + piece.at, 0, piece.scale));
        painter.DrawSprite(piece.art.Get(), piece.art.Get().WorldBounds(), m_color);
    }
}

void BackgroundParallax::DrawPiece(Painter& painter, const Piece& piece) const {
    const Sprite& sprite = piece.art.Get();
    const Rect view = painter.VisibleArea();
    const Rect first = Transform::From(piece.at, 0, piece.scale).Bounds(sprite.WorldBounds());
    // The first repeat whose right edge reaches the view. For a piece from x 0 to 6, a width of 24
    // and a view from x 50, 44 / 24 rounds up to 2, and that copy spans 48 to 54.
    const float firstRepeat = std::ceil((view.min.x - first.max.x) / m_size.x);
    for (float repeat = firstRepeat; first.min.x + repeat * m_size.x < view.max.x; ++repeat) {
        // The transform below is multiplied onto the current one, so the layer's own must be
        // restored before the next repeat.
        const Painter::Scope scope(painter);
        const Vec2 place = piece.at + Vec2{repeat * m_size.x, 0};
        painter.SetTransform(painter.GetTransform() * Transform::From(place, 0, piece.scale));
        const Rect art = sprite.WorldBounds();
        painter.DrawSprite(sprite, art, m_color);
        if (m_fillsBelow && view.min.y < first.min.y) {
            // VisibleArea is asked again because the transform has changed, and this rectangle is
            // in the sprite's own units. The texture range covers one pixel row, stretched
            // downwards.
            const Rect below{{art.min.x, painter.VisibleArea().min.y}, {art.max.x, art.min.y}};
            painter.DrawSprite(sprite, below, m_color, {{0, 0}, {1, 1 / sprite.size.y}});
        }
    }
}

}  // namespace grove
