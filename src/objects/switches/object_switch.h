#pragma once

#include "engine/scene/component.h"

namespace grove {

/// A lever whose stick the heroes swing with their bodies. Only the one touched last, the master, sends its keys;
/// those that share its sync key copy its pose.
class ObjectSwitch final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Leans the stick to the side it starts on: right, or left when inverted.
    void InitDirection();

private:
    void OnBuild() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void OnSyncTransform(Vec2 position, float angle, const std::string& syncKey, bool on);
    void SendKeys();

    static inline Event<const Node&> s_masterEvent;
    /// The master's stick in its own space, its sync key and its state.
    static inline Event<Vec2, float, const std::string&, bool> s_syncTransformEvent;

    std::vector<std::string> m_keys;
    std::string m_syncKey = "SYNC-KEY-1";  ///< Empty: it moves with the levers that have the same keys.
    bool m_invert = false;
    Ref<Node> m_switchJoin;  ///< The stick.
    Ref<Node> m_switchIcon;
    Ref<Node> m_guide;

    bool m_on = false;
    bool m_master = false;
};

/// A lever's stick, which carries a hero who stands on it.
class ObjectSwitchChild final : public Component {
private:
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

}  // namespace grove
