#pragma once

#include "engine/scene/node.h"

namespace grove {

enum class Step { Physics, Update, Animate, AfterUpdate };

/// The engine's side of the tree: who gets which step, and who goes at the end of the frame.
class SceneTree {
public:
    /// The hidden parent of all top-level nodes.
    static Node& Top();

    static constexpr unsigned char Bit(Step step) { return static_cast<unsigned char>(1 << static_cast<int>(step)); }
    /// A component has become live.
    static void Enlist(Component& component);
    static void StartNewComponents();
    static void Run(Step step);
    static void TellPause(bool paused);
    static void TellQuit();

    static void Condemn(Node& node, float delay);
    static void Condemn(Component& component);
    static void CondemnScene(bool keptNodesToo);
    static void DestroyCondemned();
    /// Only for a tree that never woke, or between frames.
    static void DestroyNow(Node& node);

private:
    static void List(Component& component);
    static void Retire(Component& component);
};

}  // namespace grove
