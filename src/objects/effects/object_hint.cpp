#include "objects/effects/object_hint.h"

#include <optional>

#include "engine/render/drawable.h"
#include "level/scene/hud_cover.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

/// Room between a bubble and the HUD, which also covers the camera's move in the rest of the frame.
constexpr float HUD_MARGIN = 0.15f;

}  // namespace

GROVE_COMPONENT(ObjectHint);

void ObjectHint::Describe(Fields& fields) {
    fields.Add("m_time", m_time);
    fields.Require("m_anim", m_anim);
}

void ObjectHint::OnStart() {
    m_bubbleAt = m_anim->LocalPosition();
    m_anim->SetActive(false);
    StartRoutine(DelayActive());
}

void ObjectHint::OnAfterUpdate() {
    if (!m_anim || !m_anim->IsActive()) return;
    m_anim->SetLocalPosition(m_bubbleAt);
    if (const std::optional<Rect> box = Drawable::Around(*m_anim))
        m_anim->SetPosition(m_anim->Position() + HudCover::Clearance(*box, HUD_MARGIN));
}

Routine ObjectHint::DelayActive() {
    co_await Seconds(m_time);
    m_active = true;
}

void ObjectHint::Show(const Collider& other, bool shown) {
    if (m_active && m_anim && IsHeroPart(other)) m_anim->SetActive(shown);
}

}  // namespace grove
