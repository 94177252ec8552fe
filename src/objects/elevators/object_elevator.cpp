/*
 * Slides a floor between two heights of a shaft, with a gear and a looped sound that last as long
 * as the run. OnBuild checks the fields, then sizes and places the parts, and each change of state
 * makes Follow replace any run in progress. OnArrived ends the sound and the gear, which would not
 * stop by themselves.
 */
#include "objects/elevators/object_elevator.h"

#include "core/game_constant.h"
#include "engine/physics/collider.h"
#include "engine/render/world_sprite.h"
#include "engine/tween/tween.h"
#include "objects/common/hearing.h"
#include "objects/common/sizing.h"

namespace grove {
namespace {

/// The part of the shaft's height that the floor does not travel.
constexpr float OVERHEAD = 1.1f;
constexpr float GEAR_TURNS_PER_RUN = 3;

}  // namespace

GROVE_COMPONENT(ObjectElevator);
GROVE_COMPONENT(ObjectElevatorFloor);

void ObjectElevator::Describe(Fields& fields) {
    Elevator::Describe(fields);
    fields.Add("m_time", m_time);
    fields.Add("m_height", m_height);
    fields.Add("m_width", m_width);
    fields.Add("m_topToBot", m_topToBot);
    fields.Require("m_floor", m_floor);
    fields.Require("m_gear", m_gear);
    fields.Require("m_mast", m_mast);
}

float ObjectElevator::Travel() const {
    // The default height of 4 leaves 2.9 of travel, so the floor moves between local y 0.5 and
    // 3.4.
    return m_height - OVERHEAD;
}

void ObjectElevator::OnBuild() {
    Elevator::OnBuild();
    RefuseIf(m_time <= 0, "m_time must be above 0");
    RefuseIf(Travel() <= 0, "m_height must be above 1.1");
    RefuseIf(m_width < 1, "m_width must be 1 or more");
    Node* deck = m_floor->FindChild("floor");
    RefuseIf(!deck || !deck->Get<WorldSprite>() || !deck->Get<BoxCollider>() || !m_floor->Get<BoxCollider>(),
             "m_floor needs a box collider, and a child \"floor\" with a sprite and a box collider");

    // With its origin at its right end, the deck is centred by moving it half its width: a width
    // of 3 puts its ends at 1.5 and -1.5.
    deck->SetLocalPosition({m_width / 2, deck->LocalPosition().y});
    UpdateWidth();
    m_floor->SetLocalPosition(m_topToBot ? GetTopPos() : GetBotPos());
    m_mast->SetSize({0, m_height});
    m_gear->SetLocalPosition({m_gear->LocalPosition().x, m_height});
}

void ObjectElevator::UpdateWidth() {
    const Node& deck = *m_floor->FindChild("floor");
    SetWidth(*deck.Get<WorldSprite>(), m_width);
    SetSpan(*deck.Get<BoxCollider>(), m_width, -m_width / 2);
    // This trigger belongs to the floor node, not the deck, so its offset is worked out from the
    // deck's position. After OnBuild it comes to 0.
    SetSpan(*m_floor->Get<BoxCollider>(), m_width - TRIGGER_INSET, deck.LocalPosition().x - m_width / 2);
}

void ObjectElevator::Follow(bool state) {
    m_sound.Start(GameConstant::AUDIO_OBJECT_ELEVATOR, HEARD_FAR, m_floor->Position());
    Tweens::Kill(m_floor);
    Tweens::Kill(m_gear);

    // Without m_topToBot true means up; with it true means down.
    const bool up = state != m_topToBot;
    const float target = (up ? GetTopPos() : GetBotPos()).y;
    // The time shrinks with the distance left, so the speed is constant. With 2.9 of travel and an
    // m_time of 4, a floor turned back halfway needs 2 seconds.
    const float seconds = m_time * std::abs(target - m_floor->LocalPosition().y) / Travel();
    Tweens::LocalMoveY(*m_floor, target, seconds).SetEase(Ease::Linear).OnComplete({this, &ObjectElevator::OnArrived});
    Tweens::RotateBy(*m_gear, up ? -360 : 360, m_time / GEAR_TURNS_PER_RUN)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopKind::Incremental);
}

void ObjectElevator::OnUpdate() {
    m_sound.MoveTo(m_floor->Position());
}

void ObjectElevator::OnArrived() {
    m_sound.Stop();
    Tweens::Kill(m_gear);
}

}  // namespace grove
