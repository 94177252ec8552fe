#pragma once

#include "engine/physics/body.h"

namespace grove {

/// Hangs every loose body that rests on top of its own under its node, for as long as it rests there.
class PlatformCatcher final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct CatchObject {
        Ref<Body> rigidbody;
        Ref<Node> parent;    ///< Where it hung before.
        bool marked = true;  ///< Seen on top in this step.
    };

    /// Where the rider hangs when nothing carries it.
    static Node* HomeOf(const Body& rider);

    void OnCreate() override { m_rigidbody = Get<Body>(); }
    void OnPhysicsStep() override;
    CatchObject* Find(const Body& rider);
    void Catch(Body& rider);

    LayerMask m_contactFilter = LayerMask::All();

    Ref<Body> m_rigidbody;
    std::vector<CatchObject> m_objects;
};

}  // namespace grove
