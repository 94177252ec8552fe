/*
 * After each step this gathers the pairs of pieces that touch, taking collisions from Box2D's
 * contacts and trigger overlaps from shape tests of its own. The new list is compared with that of
 * the step before, which decides the enter, stay and exit calls to components. Both lists stay
 * sorted by pair key, and every lookup relies on that. The `announced` flag moves from the old
 * entry to the new one, so an exit goes out just for a pair whose enter did.
 */
#include "engine/physics/detail/touches.h"

#include "engine/base/faults.h"
#include "engine/physics/detail/piece.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/detail/world.h"

namespace grove::Physics::detail {
namespace {

// The values index both call tables below, so the orders must agree.
enum Phase { ENTER, STAY, EXIT };

constexpr std::array TRIGGER_CALLS{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array COLLISION_CALLS{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                     &Component::OnCollisionExit};

void TellNode(const Node& node, Phase phase, bool trigger, const Collision& collision) {
    for (Component& component : node.Components()) {
        // Asked again before each component, as the callback before may have deactivated the node.
        if (!node.IsActive()) return;
        Guarded(component.TypeName(), [&] {
            trigger ? (component.*TRIGGER_CALLS[phase])(collision.other)
                    : (component.*COLLISION_CALLS[phase])(collision);
        });
    }
}

void Tell(const Piece& piece, Phase phase, const Touch& touch) {
    const Collision collision = touch.SeenBy(piece);
    const Node& own = piece.collider.GetNode();
    const Node& bodyNode = piece.collider.BodyNode();
    TellNode(own, phase, touch.trigger, collision);
    // A collider on a child node reports to the body's node as well; the test keeps one on the
    // body's own node from being told twice.
    if (&bodyNode != &own) TellNode(bodyNode, phase, touch.trigger, collision);
}

void TellBoth(Phase phase, const Touch& touch) {
    Tell(*touch.first, phase, touch);
    Tell(*touch.second, phase, touch);
}

/// An earlier callback of the same step may have switched it off.
bool IsPresent(const Piece& piece) {
    return piece.Host() && piece.Host()->Native()->IsEnabled();
}

// A doomed ancestor counts too. The walk ends above the root, where null gives false.
bool IsGoing(const Node* node) {
    return node && (node->IsDoomed() || IsGoing(node->Parent()));
}

// A binary search, so the list must be sorted by key. Null when the pair is absent.
template <class List>
auto* Find(List& touches, std::uint64_t key) {
    const auto found = std::ranges::lower_bound(touches, key, {}, &Touch::key);
    return found != touches.end() && found->key == key ? &*found : nullptr;
}

}  // namespace

// The normal is turned to point from the other piece to `own`: with a floor first, a box second
// and (0, 1) stored, the box sees (0, 1) and the floor (0, -1).
Collision Touch::SeenBy(const Piece& own) const {
    const bool isFirst = &own == first;
    return {own.collider, (isFirst ? second : first)->collider, isFirst ? -normal : normal,
            std::span(points).first(pointCount)};
}

void Touches::Update() {
    std::swap(m_current, m_previous);
    m_current.clear();
    FindCollisions();
    for (const Solid* solid : World::Get().Bodies()) {
        // Overlaps are sought from bodies that are not static, so two static pieces never give a
        // trigger touch.
        if (solid->Type() == BodyType::Static || !solid->Native()->IsEnabled()) continue;
        for (Piece* piece : solid->Pieces()) FindOverlaps(*piece);
    }

    for (const Touch& old : m_previous) {
        // A pair that changed between trigger and collision counts as ended: it gets an exit of
        // the old kind, and its new entry, still unannounced, an enter.
        if (Touch* same = Find(m_current, old.key); same && same->trigger == old.trigger) {
            same->announced = old.announced;
        } else if (old.announced) {
            TellBoth(EXIT, old);
        }
    }
    for (Touch& touch : m_current) {
        // Evaluated anew before each call, since the enter callbacks may switch a piece off and
        // the stay must then be dropped. A pair that fails the first test stays unannounced, so
        // its enter can still come in a later step.
        const auto holds = [&] { return IsPresent(*touch.first) && IsPresent(*touch.second); };
        if (holds() && !std::exchange(touch.announced, true)) TellBoth(ENTER, touch);
        if (holds()) TellBoth(STAY, touch);
    }
}

void Touches::FindCollisions() {
    for (b2Contact* contact = World::Get().Native().GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose bounding boxes merely overlap, and those disabled for
        // this step.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Piece& a = Piece::Of(*contact->GetFixtureA());
        Touch& touch = Note(a, Piece::Of(*contact->GetFixtureB()), false);
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal runs from fixture A to B, but the entry may have been made by an earlier
        // contact with the pieces the other way round.
        const Vec2 normal = FromBox(manifold.normal) * (touch.first == &a ? 1.f : -1.f);
        // In a corner of the terrain the floor says more than the wall.
        if (touch.pointCount == 0 || std::abs(normal.y) > std::abs(touch.normal.y)) touch.normal = normal;
        // The points of all contacts of the pair share four places. Once these are full, further
        // contacts can change the normal but not the depth.
        for (int i = 0; i < contact->GetManifold()->pointCount && touch.pointCount < touch.points.size(); ++i) {
            touch.points[touch.pointCount++] = FromBox(manifold.points[i]);
            // Separation is negative inside: -0.03 gives a depth of 0.03, while a gap leaves the
            // depth at 0 or more.
            touch.depth = std::max(touch.depth, -manifold.separations[i]);
        }
    }
}

void Touches::FindOverlaps(Piece& piece) {
    const World& world = World::Get();
    for (const b2Fixture* own : piece.Fixtures()) {
        for (int ownChild = 0; ownChild < own->GetShape()->GetChildCount(); ++ownChild) {
            world.VisitNear(own->GetAABB(ownChild), [&](Piece& other, const b2Fixture& fixture, int child) {
                // Pairs without a trigger are left to `FindCollisions`.
                if (!(piece.IsTrigger() || other.IsTrigger()) || !world.rules.MayMeet(piece, other)) return;
                if (Overlap(Convex::Of(*own, ownChild), Convex::Of(fixture, child))) Note(piece, other, true);
            });
        }
    }
}

// Inserts in key order. For a known pair, `trigger` is ignored and the first entry stands. The
// reference holds only until the next insertion, which may move the elements.
Touch& Touches::Note(Piece& a, Piece& b, bool trigger) {
    const std::uint64_t key = PairKey(a, b);
    const auto place = std::ranges::lower_bound(m_current, key, {}, &Touch::key);
    if (place != m_current.end() && place->key == key) return *place;
    return *m_current.insert(place, Touch{key, &a, &b, trigger});
}

void Touches::Forget(const Piece& piece) {
    const auto involves = [&](const Touch& touch) { return touch.first == &piece || touch.second == &piece; };
    for (auto found = m_current.begin(); (found = std::ranges::find_if(m_current, involves)) != m_current.end();) {
        // Copied and erased before anyone is told, because callbacks may change the list; for the
        // same reason the search starts from the beginning each time.
        const Touch touch = *found;
        m_current.erase(found);
        const Piece& other = touch.first == &piece ? *touch.second : *touch.first;
        if (touch.announced && !IsGoing(&other.collider.GetNode())) TellBoth(EXIT, touch);
    }
}

// True for trigger overlaps as well as collisions, as of the last update.
bool Touches::AreTouching(const Piece& a, const Piece& b) const {
    return Find(m_current, PairKey(a, b)) != nullptr;
}

void Touches::List(const Solid& solid, std::vector<Collision>& collisions) const {
    collisions.clear();
    for (const Touch& touch : m_current) {
        if (touch.trigger || !IsPresent(*touch.first) || !IsPresent(*touch.second)) continue;
        if (touch.first->Host() == &solid) collisions.push_back(touch.SeenBy(*touch.first));
        if (touch.second->Host() == &solid) collisions.push_back(touch.SeenBy(*touch.second));
    }
}

}  // namespace grove::Physics::detail
