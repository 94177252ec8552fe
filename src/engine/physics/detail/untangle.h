#pragma once

namespace grove::Physics::detail {

struct Touch;

/// Parts two upright bodies that code has put inside each other. The solver cannot: when they have several
/// colliders, each pair pushes another way and they lock. One is set on top of the other, where it cannot fall into
/// a pit, or beside it when there is no room above.
void Untangle(const Touch& touch);

}  // namespace grove::Physics::detail
