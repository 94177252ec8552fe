/*
 * Takes a deep touch between two upright bodies and shifts one of them clear in a single jump. The
 * touch only raises the suspicion; the bounds of the whole bodies, read after pending moves are
 * applied, decide whether and where to go. The first place with room wins, and if none has room
 * both stay put.
 */
#include "engine/physics/detail/untangle.h"

#include "engine/physics/detail/solid.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/physics.h"

namespace grove::Physics::detail {
namespace {

/// Bodies that merely run into each other stay below both.
constexpr float TANGLED_DEPTH = 0.05f;
constexpr float TANGLED_OVERLAP = 0.2f;
constexpr float CLEARANCE = 0.02f;

// Freezing must equal `FREEZE_ROTATION` exactly. A null solid is not upright.
bool IsUpright(const Solid* solid) {
    return solid && solid->IsDynamic() && solid->body->Frozen() == FREEZE_ROTATION && solid->Native()->IsEnabled();
}

bool HasRoom(const Piece& mover, const Rect& bounds, Vec2 shift) {
    // Covers the whole way from start to goal, so a body is not put through a wall. It is shrunk
    // so that a floor or wall that it merely touches does not block it.
    const Rect way = bounds.Including(bounds.min + shift).Including(bounds.max + shift).Grown(-TANGLED_OVERLAP / 2);
    return std::ranges::none_of(OverlapBox(way, LayerMask::All()), [&](const Hit& hit) {
        const Piece& other = hit.collider->Internals();
        return !other.IsTrigger() && !other.oneWay && !other.Host()->IsDynamic() &&
               World::Get().rules.MayMeet(mover, other);
    });
}

}  // namespace

void Untangle(const Touch& touch) {
    const Piece* mover = touch.first;
    const Piece* stayer = touch.second;
    if (touch.depth < TANGLED_DEPTH || !IsUpright(mover->Host()) || !IsUpright(stayer->Host())) return;
    // An earlier touch may just have moved one of these nodes. Without this the bounds would be
    // stale and a pair already parted would be moved again. Hosts may change here, hence the
    // second test.
    World::Get().CatchUp();
    if (!mover->Host() || !stayer->Host()) return;
    Rect moving = mover->Host()->Bounds();
    Rect staying = stayer->Host()->Bounds();
    if (!moving.Grown(-TANGLED_OVERLAP).Overlaps(staying)) return;

    // The one that is clearly higher goes up, or else the lighter.
    const bool lighter = mover->Host()->body->Mass() <= stayer->Host()->body->Mass();
    // With the mover at heights 0 to 2 and the stayer's bottom at 1.2, above the centre 1, the two
    // swap. At equal mass `first` stays the mover.
    if (staying.min.y > moving.Centre().y || (moving.min.y <= staying.Centre().y && !lighter)) {
        std::swap(mover, stayer);
        std::swap(moving, staying);
    }
    const Vec2 up{0, staying.max.y - moving.min.y + CLEARANCE};
    // A stayer at x 0 to 1 and a mover at 0.7 to 1.7 give 0.32 to the right and -1.72 to the left.
    // As 0.32 is below 0.4, the sidestep is tried before the lift.
    Vec2 near{staying.max.x - moving.min.x + CLEARANCE, 0};
    Vec2 far{staying.min.x - moving.max.x - CLEARANCE, 0};
    if (near.x > -far.x) std::swap(near, far);
    const bool barelyIn = near.Length() < 2 * TANGLED_OVERLAP;
    for (const Vec2 shift : {barelyIn ? near : up, up, near, far}) {
        if (!HasRoom(*mover, moving, shift)) continue;
        Node& node = mover->Host()->GetNode();
        node.SetPosition(node.Position() + shift);
        return;
    }
}

}  // namespace grove::Physics::detail
