/*
 * Scrolls a child by writing its offset, which is the one record of how far it has travelled. A
 * finger sets the travel directly, while the wheel and GlideTo leave a distance owed. After an
 * update the view either measures the finger's speed or, with no finger dragging, lets Coast pay
 * the debt, spring back or roll on. It then compares the travel with the last one seen to raise
 * scrolled.
 */
#include "engine/ui/scroll_view.h"

namespace grove {
namespace {

// Rates are per second, distances in canvas units.
constexpr float FRICTION = 2.5f;
constexpr float SPEED_SMOOTHING = 25;
constexpr float WHEEL_CATCH_UP = 18;
constexpr float WHEEL_NOTCH = 160;
constexpr float SPRING_SECONDS = 0.1f;
constexpr float SLOWEST = 8;
constexpr float NEAR_ENOUGH = 0.2f;

/// How far the content follows a finger that has gone `excess` past the end: ever less, and never out of the view.
float Resisted(float excess, float viewLength) {
    // With a view of 400 the limit is 200: an excess of 100 shows as 40, one of 400 as 100. The
    // floor of 1 avoids 0 / 0 in a view without length.
    const float limit = std::max(viewLength, 1.f) / 2;
    return excess / 2 * limit / (std::abs(excess) / 2 + limit);
}

}  // namespace

GROVE_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Require("content", m_content);
    fields.Add("vertical", m_vertical);
    fields.Add("elastic", m_elastic);
    fields.Add("inertia", m_inertia);
}

void ScrollView::OnBuild() {
    Control::OnBuild();
    RefuseIf(m_content->GetNode().Parent() != &GetNode(), "the content must be a direct child");
    Get<Widget>()->SetClips(true);
    m_content->SetAnchor(m_vertical ? Anchor{{0, 1}, {1, 1}} : Anchor{{0, 0}, {0, 1}});
    m_content->SetPivot(m_vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f});
}

float ScrollView::Range() const {
    return std::max(Length(m_content->Size()) - Length(Area().Size()), 0.f);
}

void ScrollView::SetTravel(float travel) {
    const Vec2 offset = m_content->Offset();
    m_content->SetOffset(m_vertical ? Vec2{offset.x, travel} : Vec2{-travel, offset.y});
}

float ScrollView::Normalized(float travel) const {
    const float fromStart = Range() > 0 ? travel / Range() : 0;
    return m_vertical ? 1 - fromStart : fromStart;
}

float ScrollView::NormalizedPosition() const {
    return Normalized(Travel());
}

void ScrollView::SetNormalizedPosition(float position) {
    // Range reads sizes as of the last layout, so changes made in this frame must be laid out
    // first.
    Get<Widget>()->LayOut();
    Stop();
    SetTravel(Clamp01(m_vertical ? 1 - position : position) * Range());
}

void ScrollView::GlideTo(float position) {
    Get<Widget>()->LayOut();
    m_speed = 0;
    m_wheelOwed = Clamp01(m_vertical ? 1 - position : position) * Range() - Travel();
}

float ScrollView::Destination() const {
    return Normalized(Travel() + m_wheelOwed);
}

void ScrollView::Stop() {
    m_speed = 0;
    m_wheelOwed = 0;
}

void ScrollView::OnDisable() {
    Stop();
    m_finger.reset();
}

void ScrollView::OnDragBegin(const Touch& touch) {
    if (m_finger) return;
    m_finger = touch.finger;
    // A finger at 50 with a travel of 100 gives -50; when it reaches 80, the wanted travel is 130.
    m_grabbedAt = Forward(GetNode().ToLocal(touch.position)) - Travel();
    dragBegan.Raise();
}

void ScrollView::OnDrag(const Touch& touch) {
    if (m_finger != touch.finger) return;
    const float wanted = Forward(GetNode().ToLocal(touch.position)) - m_grabbedAt;
    const float within = std::clamp(wanted, 0.f, Range());
    SetTravel(within + (m_elastic ? Resisted(wanted - within, Length(Area().Size())) : 0));
}

void ScrollView::OnDragEnd(const Touch& touch) {
    if (m_finger != touch.finger) return;
    m_finger.reset();
    // Clears the fling alone: elastic content past the end still springs back.
    if (!m_inertia) Stop();
}

bool ScrollView::OnWheel(Vec2 notches) {
    // Adds to what is still owed, so quick notches pile up, while the clamp below keeps the goal
    // within the range.
    const float wanted = Travel() + m_wheelOwed + (notches.x - notches.y) * WHEEL_NOTCH;
    m_wheelOwed = std::clamp(wanted, 0.f, Range()) - Travel();
    m_speed = 0;
    // To the game the wheel is the player taking over, just as a drag is.
    dragBegan.Raise();
    return true;
}

void ScrollView::OnAfterUpdate() {
    const float seconds = Time::RealDelta();
    if (!m_content || seconds <= 0) return;
    if (m_finger) {
        // The blend does not depend on the frame rate. A finger that rests before lifting brings
        // the speed down, so the content is not flung.
        m_speed = Lerp(m_speed, (Travel() - m_lastTravel) / seconds, 1 - std::exp(-SPEED_SMOOTHING * seconds));
    } else {
        Coast(seconds);
    }
    if (std::exchange(m_lastTravel, Travel()) != Travel()) scrolled.Raise();
}

void ScrollView::Coast(float seconds) {
    float travel = Travel();
    const float end = std::clamp(travel, 0.f, Range());
    if (m_wheelOwed != 0) {
        // Exponential steps never quite arrive, so the last one pays the rest exactly and brings
        // the debt to 0.
        const bool last = std::abs(m_wheelOwed) < NEAR_ENOUGH;
        const float step = last ? m_wheelOwed : m_wheelOwed * (1 - std::exp(-WHEEL_CATCH_UP * seconds));
        travel += step;
        m_wheelOwed -= step;
    } else if (travel != end) {
        travel = SmoothDamp(travel, end, m_speed, SPRING_SECONDS, seconds);
        // Landing exactly on the end closes this case; otherwise tiny moves would go on raising
        // scrolled.
        if (std::abs(travel - end) < NEAR_ENOUGH) {
            travel = end;
            m_speed = 0;
        }
    } else {
        m_speed = std::abs(m_speed) < SLOWEST ? 0 : m_speed * std::exp(-FRICTION * seconds);
        travel += m_speed * seconds;
    }
    if (!m_elastic) travel = std::clamp(travel, 0.f, Range());
    if (travel != Travel()) SetTravel(travel);
}

}  // namespace grove
