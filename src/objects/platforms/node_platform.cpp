/*
 * Holds the settings of platforms that travel through nodes, and checks them for the derived
 * classes, which divide by the speed and read the first or last wait.
 */
#include "objects/platforms/node_platform.h"

namespace grove {

void NodePlatform::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("platformType", platformType);
    fields.Add("localNodes", localNodes);
    fields.Add("waitTimes", waitTimes);
}

void NodePlatform::OnBuild() {
    RefuseIf(speed <= 0, "speed must be above 0");
    RefuseIf(localNodes.empty() || waitTimes.empty(), "localNodes and waitTimes must not be empty");
    RefuseIf(std::ranges::min(waitTimes) < 0, "waitTimes must not be negative");
}

void NodePlatform::OnCreate() {
    // Stored in world space, so the nodes stay put when the platform moves.
    for (const Vec2 node : localNodes) m_worldNode.push_back(GetNode().ToWorld(node));
}

}  // namespace grove
