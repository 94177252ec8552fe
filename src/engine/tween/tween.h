#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace grove {

class Node;
struct TweenState;

enum class LoopKind {
    Restart,
    Yoyo,
    Incremental,  ///< Each loop goes on from where the last ended. Not for sequences.
};
GROVE_ENUM(LoopKind, Restart, Yoyo, Incremental)

enum class PathKind { Straight, CatmullRom };

/// A handle to a running tween or sequence. Every call is harmless once the tween is gone.
///
///     Tweens::Scale(panel, 1, 0.25f).SetEase(Ease::OutBack).OnComplete({this, &Popup::Opened});
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    /// True until it is killed or, unless kept, completes.
    explicit operator bool() const;

    /// The default is `OutQuad`, and `Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    Tween SetTimeScale(float scale) const;
    /// Runs while the game is paused too.
    Tween InRealTime() const;
    /// Stays when it completes, so that it can be played again.
    Tween Keep() const;

    /// Once, after the delay.
    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    /// Played backwards, it has reached its start.
    Tween OnRewind(Callback<> callback) const;
    /// Killed or completed and not kept; not when it goes with its target.
    Tween OnRemove(Callback<> callback) const;

    /// Goes on in its present direction.
    Tween Play() const;
    Tween PlayForward() const;
    Tween PlayBackward() const;
    Tween Pause() const;
    /// Forwards from the start, delay included, with the start value it read the first time.
    Tween Restart() const;
    /// Jumps to a time counted over all loops, without callbacks, and pauses there.
    Tween Seek(double seconds) const;
    void Kill() const;

    bool IsPlaying() const;
    bool IsBackward() const;
    /// Of one loop.
    double Duration() const;

    // For sequences. A tween is set up in full before it is added, and from then on belongs to the sequence.
    Tween Append(Tween tween) const;
    /// Alongside the one appended last.
    Tween Join(Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<> callback) const;

private:
    template <class Change>
    Tween With(Change change) const;

    Ref<TweenState> m_state;
};

/// Tweens run on scaled time from the frame they are made in, read their start value when their delay is over, and
/// vanish silently with their target.
namespace Tweens {

using Applier = std::function<void(float)>;

/// The general form. `begin` is called when the delay is over and answers the function that is then given the
/// eased progress: 0 to 1, and beyond with an overshooting ease or incremental loops.
Tween Run(Owner target, float seconds, std::function<Applier()> begin);

/// From whatever `get` answers at the start.
template <class T, class Get, class Set>
Tween To(Owner target, Get get, T to, float seconds, Set set) {
    return Run(target, seconds, [=, set = std::move(set)]() -> Applier {
        return [from = static_cast<T>(get()), to, set](float t) {
            if constexpr (std::is_integral_v<T>) {
                set(static_cast<T>(std::llround(Lerp<double>(from, to, t))));
            } else {
                set(t == 1 ? to : Lerp<T>(from, to, t));
            }
        };
    });
}

/// A float, a whole number, a `Vec2` or a `Color`.
template <class T, class Set>
Tween Value(Owner target, std::type_identity_t<T> from, T to, float seconds, Set set) {
    return To(
        target, [from] { return from; }, to, seconds, std::move(set));
}

Tween Sequence(Owner target);
/// Calls back after `seconds`.
Tween After(Owner target, float seconds, std::function<void()> call);

Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
/// To that very local angle, however many turns away it is.
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);
/// See `Node::TurnY`.
Tween TurnY(Node& node, float toDegrees, float seconds);

/// From where the node stands through `points`, at an even speed before easing.
Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathKind kind = PathKind::Straight);
Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds, PathKind kind = PathKind::Straight);
/// One arc, `height` above the straight line at its middle. Linear unless told otherwise.
Tween LocalJump(Node& node, Vec2 to, float height, float seconds);

// Each swings about the start value, dies down, and ends on it.
Tween ShakePosition(Node& node, Vec2 strength, float seconds, float swingsPerSecond = 10);
Tween ShakeAngle(Node& node, float degrees, float seconds, float swingsPerSecond = 10);
Tween ShakeScale(Node& node, float strength, float seconds, float swingsPerSecond = 10);

/// Kills the tweens with that target. A node and its components are different targets.
void Kill(const Object* target);
void KillAll();

// For the engine.
void Update();
void Reset();

}  // namespace Tweens
}  // namespace grove
