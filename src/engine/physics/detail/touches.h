#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collision.h"

namespace grove::Physics::detail {

class Piece;
class Solid;

/// Two pieces that touch, however many of their fixtures do.
struct Touch {
    std::uint64_t key;
    Piece* first;
    Piece* second;
    bool trigger;
    bool announced = false;  ///< An exit is owed.
    Vec2 normal;             ///< From `first` to `second`.
    std::array<Vec2, 4> points;
    size_t pointCount = 0;
    float depth = 0;  ///< How far they are in each other.

    Collision SeenBy(const Piece& own) const;
};

/// Who touches whom, compared from step to step to give entries, stays and exits.
class Touches {
public:
    /// Finds the touches after a step and tells the components.
    void Update();
    /// Ends the touches of a piece that is being destroyed, while its collider can still be shown to the others.
    void Forget(const Piece& piece);

    std::span<const Touch> All() const { return m_current; }
    bool AreTouching(const Piece& a, const Piece& b) const;
    void List(const Solid& solid, std::vector<Collision>& collisions) const;

private:
    void FindCollisions();
    void FindOverlaps(Piece& piece);
    Touch& Note(Piece& a, Piece& b, bool trigger);

    std::vector<Touch> m_current;  ///< Sorted by key.
    std::vector<Touch> m_previous;
};

}  // namespace grove::Physics::detail
