#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/random.h"
#include "engine/render/drawable.h"

namespace grove {

/// Sends out short-lived sprites. Lengths are in the node's units, so under a canvas scale the node up. A pair
/// named as a range is [least, most]. Chance comes from a stream of its own and never disturbs the game's.
class Particles final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override { return UNBOUNDED; }

    /// Starts this effect and those below it, where active, from the beginning. Particles already in the air fly on.
    void Play();
    /// Sends out no more, here and below; those in the air live out their time.
    void Stop();
    /// True while it sends particles out or any is left, here or below.
    bool IsPlaying() const;
    int Count() const { return static_cast<int>(m_particles.size()); }

    /// Raised when the last particle, here and below, has gone.
    Event<> stopped;

private:
    struct Particle {
        Transform birthplace;  ///< The node's place in the world when the particle left it.
        Vec2 start;
        Vec2 velocity;
        Vec2 gravity;
        float age, lifetime, size, angle, spin, tumble;
        int sprite, color;
    };

    void OnBuild() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Draw(Painter& painter) override;

    void Begin();
    void EmitOver(float seconds);
    /// `fan` is the place within the spread, from 0 to 1.
    void Emit(float age, float fan);
    void DrawParticle(Painter& painter, const Particle& particle, const Transform& space) const;
    float Pick(Vec2 range) { return m_chance.Range(range.x, range.y); }
    int PickIndex(std::size_t count) { return m_chance.Range(0, static_cast<int>(count)); }

    std::vector<SpriteRef> m_sprites;  ///< Each particle takes one of these, and one of the colours.
    std::vector<Color> m_colors;
    bool m_playOnEnable = true;
    bool m_loop = false;
    bool m_destroyWhenDone = false;
    float m_delay = 0;
    float m_duration = 1;  ///< Seconds for which `m_rate` runs, and between the bursts of a loop.
    int m_burst = 0;
    float m_rate = 0;  ///< A second.

    Vec2 m_area;             ///< Particles start anywhere in a box of this size,
    float m_radius = 0;      ///< and this far along their way.
    float m_direction = 90;  ///< Degrees from the x axis.
    float m_spread = 360;    ///< The whole width of the fan, in degrees.
    Vec2 m_lifetime{1, 1};
    Vec2 m_speed;
    Vec2 m_size{0.3f, 0.3f};  ///< Of the sprite's width.
    Vec2 m_angle;
    Vec2 m_spin;                        ///< Degrees a second.
    Vec2 m_tumble;                      ///< Degrees a second end over end, like falling paper.
    float m_gravity = 0;                ///< Toward the bottom of the screen, however the node is turned.
    float m_drag = 0;                   ///< Speed falls to about a third in 1 / drag seconds.
    std::vector<float> m_sizeOverLife;  ///< Factors, evenly spaced from birth to death.
    std::vector<float> m_alphaOverLife;
    std::vector<Color> m_colorOverLife;
    bool m_faceMotion = false;
    bool m_worldSpace = false;  ///< Particles stay behind when the node moves.
    bool m_unscaledTime = false;
    bool m_additive = false;

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    bool m_owesStoppedEvent = false;
    bool m_owesBurst = false;
    float m_clock = 0;  ///< Within the current round; negative during the delay.
    float m_owedParticles = 0;
    RandomStream m_chance;
};

}  // namespace grove
