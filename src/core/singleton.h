#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace grove {

/// A component of which one lives for the whole run. `T` derives from `Singleton<T>`.
template <class T>
class Singleton : public Component {
public:
    /// The registered one, else one found in the scene, else a new one with default fields.
    static T& Instance() {
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) instance = Node::Create(ComponentType::Of(typeid(T)).name).template Add<T>();
        return *instance;
    }

protected:
    /// An override must call this. A second instance destroys its node.
    void OnCreate() override {
        if (instance && instance.Get() != this) {
            GetNode().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        GetNode().KeepAcrossScenes();
    }

private:
    Singleton() = default;
    friend T;

    static inline Ref<T> instance;
};

}  // namespace grove
