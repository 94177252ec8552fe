#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/enums.h"
#include "engine/scene/listed.h"

namespace grove {

class Player;

/// Shows a hint while a hero stands in its zone, in a bubble that stands beside the hero it speaks to: clear of every
/// hero and of the HUD, gliding to any new place, its tail on that hero.
class ObjectHint final : public Listed<ObjectHint> {
public:
    void Describe(Fields& fields) override;

    /// The bubble, which shows while a hero stands in the zone.
    const Node* Bubble() const { return m_anim.Get(); }
    /// The hero it speaks to while its bubble shows.
    std::optional<PlayerType> Speaking() const { return m_placed ? m_speaker : std::nullopt; }

private:
    void OnStart() override;
    void OnAfterUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Show(const Collider& other, bool shown);
    Routine DelayActive();

    /// The hero in control when it stands in the zone, else the last one in; null when none is.
    const Player* Speaker();
    /// Where the bubble's middle should be now. `wanted` is where it would stand if nothing were in the way.
    Vec2 Place(Vec2 wanted, Vec2 size);
    /// Of the moves up to `most` that take a bubble of that size there clear of the HUD and every hero and wholly
    /// into view, the one that ends nearest to `near`; empty when none does.
    std::optional<Vec2> WayOut(Vec2 at, Vec2 size, float most, Vec2 near);
    /// When no way out is free: of the moves that `WayOut` has just weighed, the one under which the heroes cover
    /// least of the bubble, clear of the HUD and in view.
    std::optional<Vec2> LeastCovered(Vec2 at, Vec2 size, float most, Vec2 near) const;
    /// Wholly in view; or wholly out of it, beside a speaker that is out of view too.
    bool InView(const Rect& box) const;
    bool IsFree(const Rect& box) const;
    /// What a glide from one place to another passes: 2 when under the HUD, else 1 when its words pass under a hero,
    /// else 0.
    int Crossing(Vec2 from, Vec2 to, Vec2 size) const;
    /// Where a bubble that would stand there goes to be clear of the HUD alone.
    Vec2 OutOfHud(Vec2 at, Vec2 size) const;
    /// Moves the bubble on towards `target` in this frame, keeping out from under the HUD.
    void Move(Vec2 target, Vec2 size);
    /// Moves the bubble part of the way to `target`, in seconds `delta`.
    void Glide(Vec2 target, float delta);
    /// Puts the tail on the bubble's edge that faces the speaker, pointing at it; under the middle without one.
    void PointTail(const Player* speaker);

    float m_time = 0;  ///< Seconds from the level's start in which the player is left to think.
    Ref<Node> m_anim;

    bool m_active = false;
    Vec2 m_bubbleAt;  ///< Where the level puts the bubble, in the hint's terms.
    Ref<Node> m_tail;
    Vec2 m_tailAt;

    std::array<int, 3> m_entered{};  ///< By hero: when it came into the zone, counting arrivals; 0 while outside.
    int m_arrivals = 0;
    std::optional<PlayerType> m_speaker;  ///< The last hero it spoke to.

    bool m_placed = false;  ///< Whether the bubble has had a place since it last showed.
    Vec2 m_at;              ///< Its middle, in the world, as it glides.
    Vec2 m_speed;
    Vec2 m_target;                ///< Where it glided to in the last frame.
    float m_stalledFor = 0;       ///< Seconds for which the HUD has stood in the way of its glide.
    bool m_passing = false;       ///< Whether it is passing under the HUD, having waited at its edge.
    std::optional<Vec2> m_aside;  ///< How far it stands from where it would, to keep out of the way.
    float m_betterFor = 0;        ///< Seconds for which a shorter way aside has been free.

    /// What it keeps clear of in the world of now: first the HUD, then the heroes. Kept, so that a frame allocates
    /// nothing.
    std::vector<Rect> m_covers;
    size_t m_hud = 0;     ///< Of the covers, those of the HUD.
    float m_feet = 0;     ///< Where the speaker stands: a bubble lower than that is over the earth.
    bool m_away = false;  ///< Whether the speaker is out of view.
    Rect m_words;         ///< Where its words lie, from its middle.
    std::vector<float> m_along;
    std::vector<float> m_across;
};

}  // namespace grove
