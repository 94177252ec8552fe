#pragma once

#include "engine/tween/tween.h"

namespace grove {

class Drawable;
class Group;
class Image;
class Slider;
class Widget;

/// The target of each is the component, not its node.
namespace Tweens {

Tween Fade(Drawable& drawable, float toAlpha, float seconds);
Tween Fade(Group& group, float toAlpha, float seconds);
Tween Tint(Drawable& drawable, Color to, float seconds);
Tween Fill(Image& image, float to, float seconds);
Tween Slide(Slider& slider, float to, float seconds);
Tween Resize(Widget& widget, Vec2 to, float seconds);
/// See `Widget::Offset`.
Tween Offset(Widget& widget, Vec2 to, float seconds);
Tween OffsetX(Widget& widget, float to, float seconds);
Tween OffsetY(Widget& widget, float to, float seconds);

}  // namespace Tweens
}  // namespace grove
