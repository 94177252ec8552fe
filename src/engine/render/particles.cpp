/*
 * Sends out sprites in bursts and at a steady rate, and draws each from formulas of its age
 * instead of moving it frame by frame. Begin winds the clock back by the delay and notes a burst
 * and a stopped event as owed. OnAnimate then ages and removes particles, lets EmitOver add new
 * ones, and raises the event once nothing is left here or below. Drawing only reads the particles,
 * so it can be skipped without changing their flight.
 */
#include "engine/render/particles.h"

#include <utility>

#include "engine/render/painter.h"

namespace grove {
namespace {

constexpr std::size_t MAX_PARTICLES = 500;  ///< For one effect.
constexpr float MIN_DRAG = 0.01f;           ///< As good as none, and saves a second set of formulas.

template <class T>
T Sample(const std::vector<T>& keys, float life, T neutral) {
    if (keys.empty()) return neutral;
    const float place = life * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // Keys are evenly spaced: with three of them a life of 0.75 gives place 1.5, halfway between
    // the second and the third. At life 1 the index is already the last, hence the min.
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

GROVE_COMPONENT(Particles);

void Particles::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("sprites", m_sprites);
    fields.Add("colors", m_colors);
    fields.Add("playOnEnable", m_playOnEnable);
    fields.Add("loop", m_loop);
    fields.Add("destroyWhenDone", m_destroyWhenDone);
    fields.Add("delay", m_delay);
    fields.Add("duration", m_duration);
    fields.Add("burst", m_burst);
    fields.Add("rate", m_rate);
    fields.Add("area", m_area);
    fields.Add("radius", m_radius);
    fields.Add("direction", m_direction);
    fields.Add("spread", m_spread);
    fields.Add("lifetime", m_lifetime);
    fields.Add("speed", m_speed);
    fields.Add("size", m_size);
    fields.Add("angle", m_angle);
    fields.Add("spin", m_spin);
    fields.Add("tumble", m_tumble);
    fields.Add("gravity", m_gravity);
    fields.Add("drag", m_drag);
    fields.Add("sizeOverLife", m_sizeOverLife);
    fields.Add("alphaOverLife", m_alphaOverLife);
    fields.Add("colorOverLife", m_colorOverLife);
    fields.Add("faceMotion", m_faceMotion);
    fields.Add("worldSpace", m_worldSpace);
    fields.Add("unscaledTime", m_unscaledTime);
    fields.Add("additive", m_additive);
}

void Particles::OnBuild() {
    RefuseIf(m_sprites.empty(), "particles need sprites");
    RefuseIf(m_duration <= 0 || m_lifetime.x <= 0 || m_lifetime.y < m_lifetime.x,
             "duration and lifetime must be positive");
    RefuseIf(m_burst < 0 || m_rate < 0 || m_delay < 0, "burst, rate and delay cannot be negative");
}

void Particles::Play() {
    GetNode().ForEach<Particles>([](Particles& effect) {
        if (effect.IsLive()) effect.Begin();
    });
}

void Particles::Stop() {
    GetNode().ForEach<Particles>([](Particles& effect) { effect.m_emitting = false; });
}

bool Particles::IsPlaying() const {
    bool playing = false;
    GetNode().ForEach<Particles>([&](Particles& effect) { playing |= effect.m_emitting || effect.Count() > 0; });
    return playing;
}

void Particles::OnEnable() {
    if (m_playOnEnable) Begin();
}

void Particles::OnDisable() {
    m_particles.clear();
    // The owed event is dropped as well, so disabling an effect in flight does not raise
    // `stopped`.
    m_emitting = m_owesStoppedEvent = false;
}

void Particles::Begin() {
    m_emitting = m_owesBurst = m_owesStoppedEvent = true;
    m_clock = -m_delay;
    m_owedParticles = 0;
    m_chance = RandomStream(m_chance.Next() ^ Id());

    // Room for the most that can be in the air at once, so that a loop allocates nothing while it runs.
    const float rounds = m_loop ? std::ceil(m_lifetime.y / m_duration) + 1 : 1;
    // Looping with a duration of 1, a lifetime of up to 2.5, a burst of 10 and a rate of 20 gives
    // 4 rounds and room for 10 * 4 + 50 + 2 = 92.
    const float most = static_cast<float>(m_burst) * rounds + m_rate * m_lifetime.y + 2;
    m_particles.reserve(std::min(static_cast<std::size_t>(most), MAX_PARTICLES));
}

void Particles::OnAnimate() {
    if (!m_owesStoppedEvent) return;
    const float seconds = m_unscaledTime ? Time::RealDelta() : Time::Delta();
    // Old particles age before new ones are sent out, since EmitOver gives the new ones the age
    // they have at the end of the frame.
    for (Particle& particle : m_particles) particle.age += seconds;
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_emitting && seconds > 0) EmitOver(seconds);
    if (IsPlaying()) return;

    // Cleared before the event, so that a listener may call Play and set it again; the check of
    // m_emitting below then keeps the restarted node alive.
    m_owesStoppedEvent = false;
    stopped.Raise();
    if (m_destroyWhenDone && !m_emitting) GetNode().Destroy();
}

void Particles::EmitOver(float seconds) {
    m_clock += seconds;
    if (m_clock < 0) return;
    if (std::exchange(m_owesBurst, false)) {
        // Each takes its own slice of the fan: pure chance would leave clumps and holes.
        for (int i = 0; i < m_burst; ++i)
            Emit(0, (static_cast<float>(i) + m_chance.Value()) / static_cast<float>(m_burst));
    }
    // Only time after the delay counts: a clock going from -0.02 to 0.03 adds 0.03 seconds' worth,
    // not 0.05.
    for (m_owedParticles += m_rate * std::min(seconds, m_clock); m_owedParticles >= 1;) {
        m_owedParticles -= 1;
        // The remainder tells how long ago the particle was due. At a rate of 10 with 2.5 owed,
        // the ages are 0.15 and 0.05, so spacing stays even whatever the frame rate.
        Emit(m_owedParticles / m_rate, m_chance.Value());
    }
    if (m_loop && m_clock >= m_duration) {
        // Keeps the overshoot, so rounds do not drift; the burst now owed goes out on the next
        // call.
        m_clock = std::fmod(m_clock, m_duration);
        m_owesBurst = true;
    } else if (!m_loop && (m_rate <= 0 || m_clock >= m_duration)) {
        m_emitting = false;
    }
}

void Particles::Emit(float age, float fan) {
    if (m_particles.size() >= MAX_PARTICLES || m_sprites.empty()) return;
    const Transform place = GetNode().World();
    const Vec2 heading = Vec2{1, 0}.Rotated(m_direction + m_spread * (fan - 0.5f));
    const Vec2 scatter{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    m_particles.push_back({.birthplace = place,
                           .start = m_area * scatter + heading * m_radius,
                           .velocity = heading * Pick(m_speed),
                           .gravity = place.Inverse().Vector({0, -1}).Normalized() * m_gravity,
                           .age = age,
                           .lifetime = Pick(m_lifetime),
                           .size = Pick(m_size),
                           .angle = Pick(m_angle),
                           .spin = Pick(m_spin),
                           .tumble = Pick(m_tumble),
                           .sprite = PickIndex(m_sprites.size()),
                           .color = PickIndex(m_colors.size())});
}

void Particles::Draw(Painter& painter) {
    if (m_additive) painter.SetAdditive(true);
    // A copy, because DrawParticle replaces the painter's transform for each particle it draws.
    const Transform here = painter.GetTransform();
    for (const Particle& particle : m_particles)
        DrawParticle(painter, particle, m_worldSpace ? particle.birthplace : here);
}

/// A particle's flight is a function of its age alone, so frames that are not drawn do not pay for it.
void Particles::DrawParticle(Painter& painter, const Particle& particle, const Transform& space) const {
    const SpriteRef sprite = m_sprites[particle.sprite];
    if (!sprite) return;
    const float age = particle.age;
    const float life = Clamp01(age / particle.lifetime);
    const float drag = std::max(m_drag, MIN_DRAG);
    // The distance covered by a starting speed of 1 as drag wears it down, and also the speed that
    // a gravity of 1 has built up by this age; at drag 1 and age 1 it is about 0.632. expm1 keeps
    // digits that 1 - exp would lose when drag * age is small.
    const float coasted = -std::expm1(-drag * age) / drag;
    const Vec2 position = particle.start + particle.velocity * coasted + particle.gravity * ((age - coasted) / drag);

    float angle = particle.angle + particle.spin * age;
    if (m_faceMotion) angle += (particle.velocity * std::exp(-drag * age) + particle.gravity * coasted).Angle();
    const float scale = particle.size * Sample(m_sizeOverLife, life, 1.f) / sprite->size.x;
    const float flatness = std::cos(Radians(particle.tumble * age));
    painter.SetTransform(space * Transform::From(position, angle, {scale, scale * flatness}));

    Color color = m_color * Sample(m_colorOverLife, life, {}) * (m_colors.empty() ? Color{} : m_colors[particle.color]);
    color.a *= Sample(m_alphaOverLife, life, 1.f);
    painter.DrawSprite(*sprite, sprite->PixelBounds(), color);
}

}  // namespace grove
