/*
 * Gives the board's picture and its collider their widths from one length when built, and leaves
 * their heights alone.
 */
#include "objects/carriers/object_see_saw.h"

#include "engine/render/world_sprite.h"
#include "objects/common/sizing.h"

namespace grove {
namespace {

// The box is shorter than the picture by this much: a board of 7 gets a box of 6.82.
constexpr float ROUNDED_ENDS = 0.18f;

}  // namespace

GROVE_COMPONENT(ObjectSeeSaw);

void ObjectSeeSaw::Describe(Fields& fields) {
    fields.Add("m_size", m_size);
    fields.Require("m_floor", m_floor);
    fields.Require("m_box", m_box);
}

void ObjectSeeSaw::OnBuild() {
    RefuseIf(m_size < 2, "m_size must be 2 or more");
    UpdateSize();
}

void ObjectSeeSaw::UpdateSize() {
    SetWidth(*m_floor, m_size);
    SetWidth(*m_box, m_size - ROUNDED_ENDS);
}

}  // namespace grove
