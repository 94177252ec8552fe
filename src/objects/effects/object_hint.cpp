#include "objects/effects/object_hint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/time/time.h"
#include "level/scene/hud_cover.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

/// Room between a bubble and the HUD, which also covers the camera's move in the rest of the frame.
constexpr float HUD_MARGIN = 0.15f;
/// Room between a bubble and a hero, which it keeps while it glides out of the way.
constexpr float HERO_MARGIN = 0.2f;
/// Between two bubbles that show at once.
constexpr float BUBBLE_MARGIN = 0.05f;
/// How far the tail reaches beyond the bubble's edge, with a little room.
constexpr float TAIL = 0.28f;
/// Of the bubble's ends, which stay at least this far beyond the middle of the hero it speaks to.
constexpr float INSET = 0.6f;
/// The furthest a bubble goes aside from where it would stand; further, it would no longer belong there.
constexpr float ASIDE = 5.5f;
/// How much shorter a way aside must be, and for how many seconds free, before the bubble takes it instead.
constexpr float SHORTER = 0.5f;
constexpr float DWELL = 0.6f;
/// How much further, in units, a place under the speaker's feet counts as.
constexpr float UNDERFOOT = 3;
/// Where no place is free: how many square units of a hero over it are worth a unit further to go.
constexpr float COVER_WEIGHT = 0.1f;
/// Of the bubble's rounded corners, on which a tail does not sit.
constexpr float CORNER = 0.4f;
/// How far a tail may lean from square to its edge, in degrees.
constexpr float LEAN = 60;
/// Stiffness of the glide, per second: it covers most of a move in about 0.15 s, and starts and stops gently.
constexpr float STIFFNESS = 30;
/// The fastest it glides, in units a second, so that a long way takes longer rather than looking like a leap.
constexpr float TOP_SPEED = 22;
/// Seconds for which a glide waits at the HUD's edge before it passes under it.
constexpr float STALL = 0.25f;
/// The fastest move of its place that it follows at once, in units a second: a walk, or the camera after it.
constexpr float FOLLOW = 12;
/// How fast a hero's jump slows, in units a second squared: it rises 2.45 in 0.36 s.
constexpr float JUMP_GRAVITY = 38;
/// How far ahead, in seconds, it keeps clear of where a hero in the air is going.
constexpr float AHEAD = 0.2f;

bool Inside(const Rect& box, const Rect& within) {
    return box.min.x >= within.min.x && box.max.x <= within.max.x && box.min.y >= within.min.y &&
           box.max.y <= within.max.y;
}

/// With room for a tail on every side.
Rect BubbleAt(Vec2 at, Vec2 size) {
    return Rect::Around(at, size).Grown(TAIL);
}

/// Where a hero is drawn, which between two steps of the world is part of the way from one place to the next: a bubble
/// that kept to the steps would shake beside it.
Rect DrawnBox(const Player& hero) {
    const Node& skeleton = hero.Skeleton().GetNode();
    return hero.Skeleton().WorldBounds().Shifted(skeleton.DrawTransform().origin - skeleton.Position());
}

int IndexOf(PlayerType type) {
    return static_cast<int>(type);
}

}  // namespace

GROVE_COMPONENT(ObjectHint);

void ObjectHint::Describe(Fields& fields) {
    fields.Add("m_time", m_time);
    fields.Require("m_anim", m_anim);
}

void ObjectHint::OnStart() {
    m_bubbleAt = m_anim->LocalPosition();
    if (Node* tail = m_anim->FindChild("tail")) {
        m_tail = *tail;
        m_tailAt = tail->LocalPosition();
    }
    m_covers.reserve(32);
    m_along.reserve(72);
    m_across.reserve(72);
    m_anim->SetActive(false);
    StartRoutine(DelayActive());
}

void ObjectHint::OnTriggerStay(Collider& other) {
    if (const Player* hero = HeroOf(other); hero && m_entered[IndexOf(hero->playerType)] == 0)
        m_entered[IndexOf(hero->playerType)] = ++m_arrivals;
    Show(other, true);
}

void ObjectHint::OnTriggerExit(Collider& other) {
    if (const Player* hero = HeroOf(other)) m_entered[IndexOf(hero->playerType)] = 0;
    Show(other, false);
}

Routine ObjectHint::DelayActive() {
    co_await Seconds(m_time);
    m_active = true;
}

void ObjectHint::Show(const Collider& other, bool shown) {
    if (m_active && m_anim && IsHeroPart(other)) m_anim->SetActive(shown);
}

const Player* ObjectHint::Speaker() {
    std::optional<PlayerType> last;
    int latest = 0;
    for (const PlayerType type : HEROES) {
        const Player* hero = Player::Find(type);
        const int entered = m_entered[IndexOf(type)];
        if (!hero || entered == 0 || !hero->GetNode().IsActive()) continue;
        if (hero->isActive()) {
            m_speaker = type;
            return hero;
        }
        if (entered > latest) {
            last = type;
            latest = entered;
        }
    }
    if (last) m_speaker = last;
    const Player* speaker = m_speaker ? Player::Find(*m_speaker) : nullptr;
    return speaker && speaker->GetNode().IsActive() ? speaker : nullptr;
}

bool ObjectHint::InView(const Rect& box) const {
    // Beside a speaker out of view, it may stay out of view with it rather than come in over another hero.
    const Rect view = Screen::View();
    return Inside(box, view) || (m_away && !Crosses(box, view));
}

bool ObjectHint::IsFree(const Rect& box) const {
    return InView(box) && std::ranges::none_of(m_covers, [&](const Rect& cover) { return Crosses(box, cover); });
}

int ObjectHint::Crossing(Vec2 from, Vec2 to, Vec2 size) const {
    const Rect box = BubbleAt(from, size);
    const auto hud = std::span(m_covers).first(m_hud);
    const auto heroes = std::span(m_covers).subspan(m_hud);
    int crossed = 0;
    for (const float share : {0.2f, 0.4f, 0.6f, 0.8f}) {
        const Vec2 step = (to - from) * share;
        const Rect passing = box.Shifted(step);
        if (std::ranges::any_of(hud, [&](const Rect& cover) { return Crosses(passing, cover); })) return 2;
        const Rect words = m_words.Shifted(from + step);
        if (std::ranges::any_of(heroes, [&](const Rect& hero) { return Crosses(words, hero.Grown(-HERO_MARGIN)); }))
            crossed = 1;
    }
    return crossed;
}

std::optional<Vec2> ObjectHint::WayOut(Vec2 at, Vec2 size, float most, Vec2 near) {
    const Rect box = BubbleAt(at, size);
    // Each thing in the way offers four ways past it, and the view's edges four ways into it; two of them, one across
    // and one along, may be needed together.
    const Rect view = Screen::View();
    m_along.assign({0, view.min.x - box.min.x, view.max.x - box.max.x});
    m_across.assign({0, view.min.y - box.min.y, view.max.y - box.max.y});
    if (m_away) {
        m_along.push_back(view.min.x - box.max.x);
        m_along.push_back(view.max.x - box.min.x);
        m_across.push_back(view.min.y - box.max.y);
        m_across.push_back(view.max.y - box.min.y);
    }
    for (const Rect& cover : m_covers) {
        m_along.push_back(cover.min.x - box.max.x);
        m_along.push_back(cover.max.x - box.min.x);
        m_across.push_back(cover.min.y - box.max.y);
        m_across.push_back(cover.max.y - box.min.y);
    }
    // Gliding there from `near` should not take it under the HUD on the way, nor its words under a hero.
    const auto underway = [&](Vec2 by) { return Crossing(near, at + by, size); };
    std::optional<Vec2> best;
    float nearest = 0;
    int crosses = 2;
    for (const float dx : m_along) {
        for (const float dy : m_across) {
            const Vec2 by{dx, dy};
            // A place under the speaker's feet, over the earth it stands on, counts as that much further.
            const float distance = (at + by - near).Length() + (at.y + by.y < m_feet ? UNDERFOOT : 0);
            if (by.Length() > most || (best && crosses == 0 && distance >= nearest) || !IsFree(box.Shifted(by)))
                continue;
            const int under = underway(by);
            if (!best || under < crosses || (under == crosses && distance < nearest)) {
                best = by;
                nearest = distance;
                crosses = under;
            }
        }
    }
    return best;
}

std::optional<Vec2> ObjectHint::LeastCovered(Vec2 at, Vec2 size, float most, Vec2 near) const {
    // Of the moves that `WayOut` weighed last, those clear of the HUD and in view; the heroes cover as little of it as
    // can be, and it goes no further than it must for that.
    const Rect box = BubbleAt(at, size);
    const auto hud = std::span(m_covers).first(m_hud);
    const auto heroes = std::span(m_covers).subspan(m_hud);
    std::optional<Vec2> best;
    float least = 0;
    for (const float dx : m_along) {
        for (const float dy : m_across) {
            const Vec2 by{dx, dy};
            const Rect moved = box.Shifted(by);
            if (by.Length() > most || !InView(moved) ||
                std::ranges::any_of(hud, [&](const Rect& cover) { return Crosses(moved, cover); }))
                continue;
            float covered = 0;
            for (const Rect& hero : heroes) {
                if (!Crosses(moved, hero)) continue;
                const Vec2 common = moved.Intersection(hero).Size();
                covered += common.x * common.y;
            }
            const float cost = covered + COVER_WEIGHT * (at + by - near).Length();
            if (!best || cost < least) {
                best = by;
                least = cost;
            }
        }
    }
    return best;
}

Vec2 ObjectHint::OutOfHud(Vec2 at, Vec2 size) const {
    // Partly in view, it comes wholly into it, and then out from under the HUD without leaving it. Only when that
    // cannot be does it go out of view.
    const Rect view = Screen::View();
    const Rect box = BubbleAt(at, size);
    if (box.Overlaps(view)) {
        const auto into = [](float low, float high, float from, float to) {
            return low < from ? from - low : high > to ? to - high : 0.f;
        };
        at += Vec2{into(box.min.x, box.max.x, view.min.x, view.max.x),
                   into(box.min.y, box.max.y, view.min.y, view.max.y)};
    }
    const Rect moved = BubbleAt(at, size);
    const auto hud = std::span(m_covers).first(m_hud);
    if (std::ranges::none_of(hud, [&](const Rect& cover) { return Crosses(moved, cover); })) return at;
    const Vec2 within = HudCover::Clearance(moved, HUD_MARGIN, view, Reader::Words);
    return at + (within != Vec2{} ? within : HudCover::Clearance(moved, HUD_MARGIN, Reader::Words));
}

Vec2 ObjectHint::Place(Vec2 wanted, Vec2 size) {
    // It keeps the way aside that it took while that stays free, and takes a clearly shorter one only once that has
    // stayed free for a while, so that it does not flit to and fro.
    const std::optional<Vec2> shortest = WayOut(wanted, size, ASIDE, wanted);
    const bool kept = m_aside && m_aside->Length() <= ASIDE && IsFree(BubbleAt(wanted + *m_aside, size));
    if (kept && shortest && shortest->Length() < m_aside->Length() - SHORTER) {
        m_betterFor += Time::Delta();
    } else {
        m_betterFor = 0;
    }
    if (!kept) {
        // Pushed out of its place, it takes the free one nearest to where it stands.
        m_aside = m_placed ? WayOut(wanted, size, ASIDE, m_at) : shortest;
        m_betterFor = 0;
    } else if (m_betterFor >= DWELL) {
        m_aside = shortest;
        m_betterFor = 0;
    }
    if (m_aside) return wanted + *m_aside;
    // With no free place near, the HUD comes first, and then the heroes cover as little of it as they can.
    if (const std::optional<Vec2> least = LeastCovered(wanted, size, ASIDE, m_placed ? m_at : wanted))
        return wanted + *least;
    return OutOfHud(wanted, size);
}

void ObjectHint::Glide(Vec2 target, float delta) {
    const Vec2 was = m_at;
    // A place that moves smoothly, with the camera or a walking hero, is followed at once; only what is left, a
    // change of place, is eased.
    Vec2 carried = target - m_target;
    if (const float length = carried.Length(); length > FOLLOW * delta) carried = carried * (FOLLOW * delta / length);
    m_at += carried;
    m_target = target;
    // A critically damped spring, solved exactly over the frame, so that it holds at any rate.
    const Vec2 off = m_at - target;
    const Vec2 pull = m_speed + off * STIFFNESS;
    const float decay = std::exp(-STIFFNESS * delta);
    m_at = target + (off + pull * delta) * decay;
    m_speed = (m_speed - pull * (STIFFNESS * delta)) * decay;
    if (const float moved = (m_at - was).Length(); moved > TOP_SPEED * delta) {
        m_at = was + (m_at - was) * (TOP_SPEED * delta / moved);
        m_speed = m_speed * (TOP_SPEED * delta / moved);
    }
}

void ObjectHint::PointTail(const Player* speaker) {
    if (!m_tail) return;
    const auto* body = m_anim->Get<Drawable>();
    if (!speaker || !body) {
        m_tail->SetLocalPosition(m_tailAt);
        m_tail->SetLocalAngle(0);
        return;
    }
    const Rect bubble = body->WorldBounds();
    const Vec2 middle = bubble.Centre();
    // At the heart of the hero rather than its edge.
    const Rect hero = DrawnBox(*speaker);
    const Vec2 size = hero.Size();
    const Vec2 aim{std::clamp(middle.x, hero.min.x + size.x / 4, hero.max.x - size.x / 4),
                   std::clamp(middle.y, hero.min.y + size.y / 4, hero.max.y - size.y / 10)};
    const float cornerX = std::min(CORNER, bubble.Size().x / 2);
    const float cornerY = std::min(CORNER, bubble.Size().y / 2);
    Vec2 root;
    float square = 0;  ///< The angle at which the tail stands square to its edge, pointing out.
    // On the edge that faces the hero: the sides for a hero further off sideways than up or down, for the shape.
    const Vec2 off = aim - middle;
    if (std::abs(off.x) * bubble.Size().y <= std::abs(off.y) * bubble.Size().x) {
        const bool below = off.y < 0;
        root = {std::clamp(aim.x, bubble.min.x + cornerX, bubble.max.x - cornerX), below ? bubble.min.y : bubble.max.y};
        square = below ? 0 : 180;
    } else {
        const bool left = off.x < 0;
        root = {left ? bubble.min.x : bubble.max.x, std::clamp(aim.y, bubble.min.y + cornerY, bubble.max.y - cornerY)};
        square = left ? -90 : 90;
    }
    // The tail's tip lies down its own y axis: turned by a, that is (sin a, -cos a).
    const Vec2 way = aim - root;
    float angle = std::atan2(way.x, -way.y) * 180 / std::numbers::pi_v<float>;
    float lean = std::remainder(angle - square, 360.f);
    lean = std::clamp(lean, -LEAN, LEAN);
    angle = square + lean;
    m_tail->SetPosition(root);
    m_tail->SetAngle(angle);
}

void ObjectHint::Move(Vec2 target, Vec2 size) {
    const float delta = Time::Delta();
    const auto clearOfHud = [&](Vec2 at) {
        const Rect box = BubbleAt(at, size);
        return std::ranges::none_of(std::span(m_covers).first(m_hud),
                                    [&](const Rect& cover) { return Crosses(box, cover); });
    };
    if (!m_placed) {
        m_at = m_target = target;
        m_speed = {};
        m_placed = true;
        return;
    }
    // Beside a speaker out of view, it glides out of view with it, under the HUD if that is the way.
    m_passing = m_passing || m_away;
    if (!m_passing && !clearOfHud(m_at)) {
        // The HUD has come onto it, with the camera or a button that slides in: it makes way as fast as it may.
        Vec2 out = OutOfHud(m_at, size) - m_at;
        // With no way out near, or none clear of the heroes, it glides on to its place, under the HUD.
        m_passing = out == Vec2{} || !IsFree(BubbleAt(m_at + out, size));
        if (!m_passing) {
            if (const float length = out.Length(); length > TOP_SPEED * delta) out = out * (TOP_SPEED * delta / length);
            m_at += out;
            m_target = target;
            m_speed = {};
            return;
        }
    }
    const Vec2 from = m_at;
    Glide(target, delta);
    const Vec2 step = m_at - from;
    if (m_passing || clearOfHud(m_at)) {
        m_passing = m_passing && !clearOfHud(m_at);
        m_stalledFor = 0;
        return;
    }
    // A glide does not take it under the HUD: it slides along the edge, or waits there a moment, and only then
    // passes under it.
    if (const Vec2 along{from.x + step.x, from.y}; std::abs(step.x) >= std::abs(step.y) && clearOfHud(along)) {
        m_at = along;
    } else if (const Vec2 across{from.x, from.y + step.y}; clearOfHud(across)) {
        m_at = across;
    } else if (clearOfHud(along)) {
        m_at = along;
    } else if ((m_stalledFor += delta) >= STALL) {
        m_passing = true;
    } else {
        float low = 0;
        float high = 1;
        for (int halving = 0; halving < 8; ++halving) {
            const float mid = (low + high) / 2;
            (clearOfHud(from + step * mid) ? low : high) = mid;
        }
        m_at = from + step * low;
        m_speed = {};
    }
}

void ObjectHint::OnAfterUpdate() {
    if (!m_anim || !m_anim->IsActive()) {
        m_placed = m_passing = false;
        m_aside.reset();
        return;
    }
    const auto* body = m_anim->Get<Drawable>();
    if (!body) return;
    const Node* parent = m_anim->Parent();
    const Vec2 anchor = parent ? parent->ToWorld(m_bubbleAt) : m_bubbleAt;
    const Vec2 size = body->WorldBounds().Size();
    const Player* speaker = Speaker();
    const std::optional<Rect> speakerBox = speaker ? std::optional(DrawnBox(*speaker)) : std::nullopt;
    m_away = speakerBox && !Crosses(*speakerBox, Screen::View());
    if (const Node* words = m_anim->FindChild("words"); words && words->Get<Drawable>()) {
        m_words = words->Get<Drawable>()->WorldBounds().Shifted(-m_anim->Position());
    } else {
        m_words = Rect::Around({}, size);
    }

    HudCover::Covers(HUD_MARGIN, m_covers, Reader::Words);
    m_hud = m_covers.size();
    // What each hero takes up, and in a jump the height it is still rising to.
    for (const PlayerType type : HEROES) {
        const Player* hero = Player::Find(type);
        if (!hero || !hero->GetNode().IsActive()) continue;
        Rect box = DrawnBox(*hero);
        if (const auto* motion = hero->GetNode().Get<Body>()) {
            const Vec2 speed = motion->Velocity();
            if (speed.y > 0) box.max.y += speed.y * speed.y / (2 * JUMP_GRAVITY);
            // In the air it cannot turn: the way it is going, a little ahead.
            if (!hero->isGrounded()) (speed.x < 0 ? box.min.x : box.max.x) += speed.x * AHEAD;
        }
        m_covers.push_back(box.Grown(HERO_MARGIN));
    }
    // Another bubble that shows stands in the way as a hero does: one over the other, neither can be read.
    for (const ObjectHint* other : Enabled()) {
        if (other == this || !other->m_placed || !other->m_anim || !other->m_anim->IsActive()) continue;
        if (const auto* drawn = other->m_anim->Get<Drawable>())
            m_covers.push_back(drawn->WorldBounds().Grown(BUBBLE_MARGIN));
    }

    // Where the level puts it, slid along so that the hero it speaks to stays under it.
    Vec2 wanted = anchor;
    m_feet = -std::numeric_limits<float>::infinity();
    if (speakerBox) {
        m_feet = speakerBox->min.y;
        const float middle = speakerBox->Centre().x;
        const float reach = std::max(0.f, size.x / 2 - INSET);
        wanted.x = std::clamp(anchor.x, middle - reach, middle + reach);
    }
    const Vec2 target = Place(wanted, size);
    Move(target, size);
    m_anim->SetPosition(m_at);
    PointTail(speaker);
}

}  // namespace grove
