#pragma once

#include "engine/physics/body.h"

namespace grove {

/// A plank on a chain of hinged links, which reaches straight up from the node.
class ObjectChain final : public Component {
public:
    enum class BodyState {
        Elevator,  ///< The plank hangs on the links, and swings.
        Move,      ///< It goes where its node is taken, and the links follow.
    };

    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnStart() override;

    BodyState m_bodyState = BodyState::Elevator;
    Ref<Body> m_body;
    Ref<Node> m_contentLinks;  ///< Stands at the chain's lower end. Its children are the links, from the top down.
    Ref<Node> m_ring;          ///< What the top link hangs on.
    float m_length = 5;        ///< From the node up to the ring.
};
GROVE_ENUM(ObjectChain::BodyState, Elevator, Move);

}  // namespace grove
