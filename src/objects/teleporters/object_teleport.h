#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "objects/common/ref_list.h"

namespace grove {

/// Sends heroes, boxes and ground monsters to every teleporter whose private key is its public key. They keep their
/// speed, turned along the way out.
class ObjectTeleport final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Lets it take that object again.
    void RemoveIgnore(const Node& object);

private:
    void OnBuild() override;
    void Verify() override { m_portal->RequireClips({"gulp"}); }
    void OnStart() override { m_trigger.Add(this, &ObjectTeleport::Receive); }
    void OnTriggerEnter(Collider& other) override;

    void Receive(const std::string& key, ObjectTeleport& sender, Node& object, Vec2 velocity);
    void OnArrived(ObjectTeleport* sender, const Collider& arrival);
    bool IsBusyWith(const Node& object) const;
    bool HasInSafeZone(const Collider& collider) const;
    void Gulp();

    static inline Event<const std::string&, ObjectTeleport&, Node&, Vec2> m_trigger;

    std::string m_publicKey = "PUBLIC_KEY";
    std::string m_privateKey = "PRIVATE_KEY";
    Ref<Node> m_showPoint;        ///< Where arrivals appear.
    Ref<Node> m_startShowPoint;   ///< The way out leads from here toward the show point.
    Ref<BoxCollider> m_safeZone;  ///< An arrival that ends up in it is not sent back until it has left the area.
    Ref<Rig> m_portal;

    RefList<Node> m_ignoreObj;
    RefList<Node> m_growingObj;
};

/// A teleporter's area. It must cover the safe zone, or an arrival could stay ignored without ever leaving.
class ObjectTeleportChild final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_teleport", m_teleport); }

private:
    void OnTriggerExit(Collider& other) override;

    Ref<ObjectTeleport> m_teleport;
};

}  // namespace grove
