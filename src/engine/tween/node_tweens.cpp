/*
 * Offers tweens for a node's position, scale, angle and turn. Each public function picks a
 * property and a shape, and Drive or Follow wraps them for Run as a factory that reads the start
 * value and returns the function applied at each progress. Start values are thus taken when the
 * factory is called, not when the tween is made. The node is held by reference throughout.
 */
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace grove::Tweens {
namespace {

/// One of a node's values, by its getter and setter.
template <class T>
struct Property {
    T (Node::*get)() const;
    void (Node::*set)(T);
};

constexpr Property<Vec2> POSITION{&Node::Position, &Node::SetPosition};
constexpr Property<Vec2> LOCAL_POSITION{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> SCALE{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<float> ANGLE{&Node::LocalAngle, &Node::SetLocalAngle};
constexpr Property<float> TURN_Y{&Node::TurnY, &Node::SetTurnY};

/// Gives the property `shape(start, progress)`.
template <class T, class Shape>
Tween Drive(Node& node, Property<T> property, float seconds, Shape shape) {
    return Run(node, seconds, [=, &node]() -> Applier {
        return [=, &node, start = (node.*property.get)()](float t) { (node.*property.set)(shape(start, t)); };
    });
}

template <class T>
Tween Whole(Node& node, Property<T> property, T to, float seconds) {
    // Returns the target itself at the end, so rounding in Lerp cannot leave the node slightly
    // off.
    return Drive(node, property, seconds, [to](T start, float t) { return t == 1 ? to : Lerp(start, to, t); });
}

/// Leaves the other axis to whoever else moves it.
Tween OneAxis(Node& node, Property<Vec2> property, float Vec2::*axis, float to, float seconds) {
    return Drive(node, property, seconds, [=, &node](Vec2 start, float t) {
        // Read afresh on each call, so a MoveX and a MoveY can run on one node together without
        // undoing each other.
        Vec2 value = (node.*property.get)();
        value.*axis = t == 1 ? to : Lerp(start.*axis, to, t);
        return value;
    });
}

// Needs at least one point. Each span adds 16 points to the first, so 3 points become 33.
std::vector<Vec2> SmoothedThrough(const std::vector<Vec2>& points) {
    constexpr int PIECES = 16;
    std::vector<Vec2> curve{points.front()};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The first and last spans lack an outer neighbour and use their own end point twice.
        const Vec2 a = points[i == 0 ? 0 : i - 1];
        const Vec2 b = points[i];
        const Vec2 c = points[i + 1];
        const Vec2 d = points[std::min(i + 2, points.size() - 1)];
        for (int piece = 1; piece < PIECES; ++piece) {
            const float t = static_cast<float>(piece) / PIECES;
            // The Catmull-Rom polynomial between b and c. It gives b at t = 0 and c at t = 1, so
            // the loop leaves out both ends: b is already in the curve, and c is added exactly
            // below.
            curve.push_back(b + ((c - a) + ((2 * a - 5 * b + 4 * c - d) + (3 * (b - c) + d - a) * t) * t) * (t / 2));
        }
        curve.push_back(c);
    }
    return curve;
}

// Uses up the distance piece by piece: with pieces of 3 and 4, a distance of 5 passes the first
// and ends 2 into the second. Whatever exceeds the line gives its last point.
Vec2 PointAlong(const std::vector<Vec2>& line, float distance) {
    for (size_t i = 1; i < line.size(); ++i) {
        const float piece = Distance(line[i - 1], line[i]);
        if (distance < piece) return MoveTowards(line[i - 1], line[i], distance);
        distance -= piece;
    }
    return line.back();
}

Tween Follow(Node& node, Property<Vec2> property, std::vector<Vec2> points, float seconds, PathKind kind) {
    return Run(node, seconds, [=, &node, points = std::move(points)]() -> Applier {
        // A copy, so the captured points stay unchanged if the factory is called again.
        std::vector<Vec2> line = points;
        const Vec2 start = (node.*property.get)();
        // Leads in from where the node stands, unless the path already begins there; a doubled
        // point would distort the smoothing. With no points given, the line is just the start and
        // the node stays put.
        if (line.empty() || Distance(start, line.front()) > 1e-4f) line.insert(line.begin(), start);
        if (kind == PathKind::CatmullRom) line = SmoothedThrough(line);
        // Measured after smoothing, so that equal progress covers equal lengths of the final line.
        float length = 0;
        for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
        return [=, &node](float t) { (node.*property.set)(t >= 1 ? line.back() : PointAlong(line, length * t)); };
    });
}

/// A wave between -1 and 1 that is 0 at both ends.
float Swing(float t, float swings) {
    // One swing is half a sine wave, so 2 swings go once to each side. The factor 1 - t makes the
    // wave fade, and brings it to 0 at the end even when the number of swings is not whole.
    return std::sin(t * swings * PI) * (1 - t);
}

}  // namespace

Tween Move(Node& node, Vec2 to, float seconds) {
    return Whole(node, POSITION, to, seconds);
}

Tween MoveX(Node& node, float to, float seconds) {
    return OneAxis(node, POSITION, &Vec2::x, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
    return OneAxis(node, POSITION, &Vec2::y, to, seconds);
}

Tween LocalMove(Node& node, Vec2 to, float seconds) {
    return Whole(node, LOCAL_POSITION, to, seconds);
}

Tween LocalMoveX(Node& node, float to, float seconds) {
    return OneAxis(node, LOCAL_POSITION, &Vec2::x, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
    return OneAxis(node, LOCAL_POSITION, &Vec2::y, to, seconds);
}

Tween Scale(Node& node, Vec2 to, float seconds) {
    return Whole(node, SCALE, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

Tween ScaleX(Node& node, float to, float seconds) {
    return OneAxis(node, SCALE, &Vec2::x, to, seconds);
}

Tween ScaleY(Node& node, float to, float seconds) {
    return OneAxis(node, SCALE, &Vec2::y, to, seconds);
}

Tween Rotate(Node& node, float toDegrees, float seconds) {
    return Whole(node, ANGLE, toDegrees, seconds);
}

Tween RotateBy(Node& node, float degrees, float seconds) {
    // The turn is added to the start angle without wrapping, so 720 degrees make two full turns.
    return Drive(node, ANGLE, seconds, [degrees](float start, float t) { return start + degrees * t; });
}

Tween TurnY(Node& node, float toDegrees, float seconds) {
    return Whole(node, TURN_Y, toDegrees, seconds);
}

Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathKind kind) {
    return Follow(node, POSITION, std::move(points), seconds, kind);
}

Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds, PathKind kind) {
    return Follow(node, LOCAL_POSITION, std::move(points), seconds, kind);
}

Tween LocalJump(Node& node, Vec2 to, float height, float seconds) {
    // The added term is 0 at both ends and peaks halfway: with a height of 2 it is 4 * 2 * 0.5 *
    // 0.5 = 2 at t = 0.5.
    const auto arc = [=](Vec2 start, float t) { return Lerp(start, to, t) + Vec2{0, 4 * height * t * (1 - t)}; };
    // Linear, because the arc already shapes the motion and another ease would distort its timing.
    return Drive(node, LOCAL_POSITION, seconds, arc).SetEase(Ease::Linear);
}

Tween ShakePosition(Node& node, Vec2 strength, float seconds, float swingsPerSecond) {
    // The axes swing at different rates, so that the shake does not run along one line.
    const auto shake = [=, swings = seconds * swingsPerSecond](Vec2 start, float t) {
        return start + strength * Vec2{Swing(t, swings), Swing(t, swings * 1.37f)};
    };
    return Drive(node, LOCAL_POSITION, seconds, shake).SetEase(Ease::Linear);
}

Tween ShakeAngle(Node& node, float degrees, float seconds, float swingsPerSecond) {
    const auto shake = [=](float start, float t) { return start + degrees * Swing(t, seconds * swingsPerSecond); };
    return Drive(node, ANGLE, seconds, shake).SetEase(Ease::Linear);
}

Tween ShakeScale(Node& node, float strength, float seconds, float swingsPerSecond) {
    const auto shake = [=](Vec2 start, float t) {
        // Opposite signs make the node wider as it gets flatter, and the reverse.
        return start + Vec2{strength, -strength} * Swing(t, seconds * swingsPerSecond);
    };
    return Drive(node, SCALE, seconds, shake).SetEase(Ease::Linear);
}

}  // namespace grove::Tweens
