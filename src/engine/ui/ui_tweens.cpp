/*
 * Builds tweens for UI components out of a getter and a setter. Each function hands such a pair to
 * Property, which wraps it in closures for To; the single-axis offsets go through OffsetAlong
 * first. Values are written through the components' own setters, with whatever else those do.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/group.h"
#include "engine/ui/slider.h"

namespace grove::Tweens {
namespace {

/// Tweens the value that `get(target)` reads and `set(target, value)` writes.
template <class Target, class Get, class Set, class T>
Tween Property(Target& target, Get get, Set set, T to, float seconds) {
    // The target is held by reference, the getter and setter by copy, as the closures can outlive
    // this call.
    const auto read = [&target, get] { return std::invoke(get, target); };
    const auto write = [&target, set](T value) { std::invoke(set, target, value); };
    return To(target, read, to, seconds, write);
}

Tween OffsetAlong(Widget& widget, float Vec2::*axis, float to, float seconds) {
    const auto get = [axis](const Widget& target) { return target.Offset().*axis; };
    const auto set = [axis](Widget& target, float value) {
        // Reads the offset afresh and replaces one axis, so OffsetX and OffsetY can run on one
        // widget together.
        Vec2 offset = target.Offset();
        offset.*axis = value;
        target.SetOffset(offset);
    };
    return Property(widget, get, set, to, seconds);
}

}  // namespace

Tween Fade(Drawable& drawable, float toAlpha, float seconds) {
    const auto alpha = [](const Drawable& target) { return target.GetColor().a; };
    return Property(drawable, alpha, &Drawable::SetAlpha, toAlpha, seconds);
}

Tween Fade(Group& group, float toAlpha, float seconds) {
    return Property(group, &Group::Alpha, &Group::SetAlpha, toAlpha, seconds);
}

Tween Tint(Drawable& drawable, Color to, float seconds) {
    return Property(drawable, &Drawable::GetColor, &Drawable::SetColor, to, seconds);
}

Tween Fill(Image& image, float to, float seconds) {
    return Property(image, &Image::Fill, &Image::SetFill, to, seconds);
}

Tween Slide(Slider& slider, float to, float seconds) {
    // Goes through SetValue, so a step that changes the value also runs the slider's handler, and
    // a target above 1 ends at 1.
    return Property(slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

Tween Resize(Widget& widget, Vec2 to, float seconds) {
    // Starts from the size as laid out, since a stored FIT is -1 and no length to start from.
    return Property(widget, &Widget::Size, &Widget::SetSize, to, seconds);
}

Tween Offset(Widget& widget, Vec2 to, float seconds) {
    return Property(widget, &Widget::Offset, &Widget::SetOffset, to, seconds);
}

Tween OffsetX(Widget& widget, float to, float seconds) {
    return OffsetAlong(widget, &Vec2::x, to, seconds);
}

Tween OffsetY(Widget& widget, float to, float seconds) {
    return OffsetAlong(widget, &Vec2::y, to, seconds);
}

}  // namespace grove::Tweens
