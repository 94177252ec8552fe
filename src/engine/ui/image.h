#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/widget.h"

namespace grove {

/// How a sprite meets a rectangle of another shape.
enum class ImageFit {
    /// Sliced if the sprite has borders, stretched if the widget is, and otherwise as Contain.
    Auto,
    Stretch,
    /// All of it, in its own proportions.
    Contain,
    /// In its own proportions, cropped to fill the rectangle.
    Cover,
    Tile,
};
GROVE_ENUM(ImageFit, Auto, Stretch, Contain, Cover, Tile)

/// The way in which a partly filled image grows. The two turns start at twelve o'clock.
enum class FillWay { Right, Left, Up, Down, Clockwise, Anticlockwise };
GROVE_ENUM(FillWay, Right, Left, Up, Down, Clockwise, Anticlockwise)

/// A picture, or without a sprite a plain rectangle of its colour. With no size it takes its sprite's size and pivot.
class Image : public Widget {
public:
    void Describe(Fields& fields) override;

    SpriteRef GetSprite() const { return m_sprite; }
    void SetSprite(SpriteRef sprite);
    /// How much of it shows, from 0 to 1. A sliced bar keeps both its ends.
    float Fill() const { return m_fill; }
    void SetFill(float amount) { m_fill = amount > 0 ? std::min(amount, 1.f) : 0; }
    bool IsGreyscale() const { return m_greyscale; }
    void SetGreyscale(bool on) { m_greyscale = on; }

private:
    void OnBuild() override;
    Vec2 ContentSize(Vec2 given) override;
    Vec2 DefaultPivot() const override;
    void Draw(Painter& painter) override;

    bool IsSliced() const;
    /// Where the whole sprite lies.
    Rect PictureRect() const;
    void DrawBar(Painter& painter) const;
    void DrawSlicedBar(Painter& painter, const Rect& part) const;
    void DrawSector(Painter& painter) const;

    SpriteRef m_sprite;
    ImageFit m_fit = ImageFit::Auto;
    float m_fill = 1;
    FillWay m_fillWay = FillWay::Right;
    float m_artScale = 1;  ///< Of slice borders and tiles.
    bool m_greyscale = false;
    bool m_additive = false;
};

}  // namespace grove
