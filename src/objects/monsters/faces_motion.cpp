#include "objects/monsters/faces_motion.h"

namespace grove {

namespace {

/// Less than this is jitter against a wall, not a change of direction.
constexpr float LEAST_MOVE = 0.05f;

}  // namespace

GROVE_COMPONENT(FacesMotion);

void FacesMotion::OnAfterUpdate() {
    const float moved = Position().x - m_lastX;
    if (std::abs(moved) < LEAST_MOVE) return;
    m_lastX += moved;
    Node& art = GetNode();
    if (moved * art.Scale().x > 0) art.SetLocalScale(art.LocalScale() * Vec2{-1, 1});
}

}  // namespace grove
