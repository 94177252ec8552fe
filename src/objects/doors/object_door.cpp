/*
 * Lays out leaf, emblem, lintel, doorway and collider from one height, then slides the leaf
 * between its first position and m_distance above it. Each signal flips m_state and starts a slide
 * from wherever the leaf is. OnArrived then settles the collider and ends the sound.
 */
#include "objects/doors/object_door.h"

#include "core/game_constant.h"
#include "engine/tween/tween.h"
#include "objects/common/hearing.h"
#include "objects/common/sizing.h"

namespace grove {
namespace {

/// Any lower, and the iron bands of the leaf's picture would overlap.
constexpr float LEAST_HEIGHT = 1.5f;

}  // namespace

GROVE_COMPONENT(ObjectDoor);

void ObjectDoor::Describe(Fields& fields) {
    KeyReceiver::Describe(fields);
    fields.Add("m_time", m_time);
    fields.Add("m_distance", m_distance);
    fields.Add("m_maskInteraction", m_maskInteraction);
    fields.Require("m_door", m_door);
    fields.Require("m_collider", m_collider);
    fields.Require("m_sprite", m_sprite);
    fields.Add("m_height", m_height);
    fields.Add("m_footing", m_footing);
    fields.Require("m_doorway", m_doorway);
    fields.Require("m_emblem", m_emblem);
    fields.Require("m_lintel", m_lintel);
}

void ObjectDoor::OnBuild() {
    RefuseIf(m_time <= 0, "m_time must be above 0");
    RefuseIf(m_height < LEAST_HEIGHT, "a door must be at least 1.5 high");
    m_sprite->SetSize({0, m_height});
    m_emblem->SetLocalPosition({0, m_height / 2});
    m_lintel->SetLocalPosition({0, m_height});
    const Rect doorway = m_doorway->Area();
    m_doorway->SetArea({doorway.min, {doorway.max.x, m_height}});
    // The box spans from -m_footing to m_height: a height of 4 and a footing of 0.5 make it 4.5
    // high, centred at 1.75.
    SetHeight(*m_collider, m_height + m_footing);
    m_collider->SetOffset({0, (m_height - m_footing) / 2});
    KeyReceiver::OnBuild();
}

void ObjectDoor::OnCreate() {
    m_starPos = m_door->LocalPosition();
    m_door->ForEach<WorldSprite>([this](WorldSprite& part) { part.SetMaskInteraction(m_maskInteraction); });
    KeyReceiver::OnCreate();
}

void ObjectDoor::OnTrigger(bool) {
    m_state = !m_state;
    m_sound.Start(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, HEARD_FAR, Position());
    // A closing door is solid before it moves, while an opening one changes its collider only on
    // arrival.
    if (!m_state) m_collider->SetEnabled(true);
    // Without this, a signal in mid-slide would leave two tweens pulling at the leaf.
    Tweens::Kill(m_door);
    Tweens::LocalMoveY(*m_door, m_starPos.y + (m_state ? m_distance : 0), m_time)
        .OnComplete({this, &ObjectDoor::OnArrived});
}

void ObjectDoor::OnArrived() {
    // A leaf that takes part in masking stops blocking once it is open.
    if (m_state) m_collider->SetEnabled(m_maskInteraction == MaskInteraction::None);
    m_sound.Stop();
}

}  // namespace grove
