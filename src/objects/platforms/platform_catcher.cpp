/*
 * Carries riders by making them children of this node. Each physics step clears all marks, marks
 * the bodies found resting on top, and releases those left unmarked. Each entry remembers where
 * its rider hung before, so that it can be put back there.
 */
#include "objects/platforms/platform_catcher.h"

#include "level/hero/player.h"

namespace grove {
namespace {

/// The cosine of about 11.5 degrees.
constexpr float LEVEL_ENOUGH = 0.98f;

}  // namespace

GROVE_COMPONENT(PlatformCatcher);

void PlatformCatcher::Describe(Fields& fields) {
    fields.Add("m_contactFilter", m_contactFilter);
}

void PlatformCatcher::OnPhysicsStep() {
    if (!m_rigidbody) return;
    for (CatchObject& object : m_objects) object.marked = false;

    for (const Collision& contact : m_rigidbody->Contacts()) {
        Body* rider = contact.other.GetBody();
        // Static bodies, such as fixed ground, are not carried.
        if (!rider || rider->Type() == BodyType::Static) continue;
        if (-contact.normal.y > LEVEL_ENOUGH && m_contactFilter.Has(contact.other.GetNode().Layer())) Catch(*rider);
    }

    std::erase_if(m_objects, [this](const CatchObject& object) {
        if (object.marked) return false;
        // The next carrier may have taken it over already.
        Node* rider = object.rigidbody ? &object.rigidbody->GetNode() : nullptr;
        // Only a rider that still hangs here is put back. If another carrier has it, or its body
        // is gone, the entry is just dropped.
        if (rider && rider->Parent() == &GetNode()) rider->SetParent(object.parent);
        return true;
    });
}

PlatformCatcher::CatchObject* PlatformCatcher::Find(const Body& rider) {
    const auto found = std::ranges::find(m_objects, &rider, [](const auto& object) { return object.rigidbody.Get(); });
    return found == m_objects.end() ? nullptr : &*found;
}

void PlatformCatcher::Catch(Body& rider) {
    // A known rider is only marked. Storing it again would record this node as its home.
    if (CatchObject* known = Find(rider)) {
        known->marked = true;
        return;
    }
    // The home must be read before the rider is moved under this node. The new entry starts out
    // marked, so it survives this step's release.
    m_objects.push_back({rider, HomeOf(rider)});
    rider.GetNode().SetParent(&GetNode());
}

// One that steps straight from one carrier to the next must not be handed back to the first.
Node* PlatformCatcher::HomeOf(const Body& rider) {
    if (const auto* hero = rider.Get<Player>()) return hero->parent;
    Node* parent = rider.GetNode().Parent();
    auto* holder = parent ? parent->Get<PlatformCatcher>() : nullptr;
    // When a rider steps from carrier A to B, its parent is A, so B takes the home that A had
    // stored. A later finds the rider under B and leaves it alone.
    const CatchObject* held = holder ? holder->Find(rider) : nullptr;
    return held ? held->parent.Get() : parent;
}

}  // namespace grove
