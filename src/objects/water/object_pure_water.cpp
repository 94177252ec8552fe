/*
 * Fits a pool's parts to m_size and runs a separate drowning for each hero that the mask names.
 * Entering fills the hero's slot in m_drowning and starts two routines: one adds mass and moves a
 * bubble along with the body, the other takes health every second. Release empties the slot, stops
 * both and gives the mass back; leaving the water and loading a save point both lead to it. A slot
 * without a player means that this hero is not drowning here.
 */
#include "objects/water/object_pure_water.h"

#include "core/main_model.h"
#include "engine/physics/effectors.h"
#include "engine/render/mesh.h"
#include "level/game_controller.h"
#include "objects/common/hero_badges.h"
#include "objects/common/hero_contact.h"
#include "objects/water/splash.h"
#include "objects/water/water_sheen.h"
#include "objects/water/water_surface.h"

namespace grove {
namespace {

// Shares of the pool's height, from its node.
constexpr float TOP = 0.375f;
// The two shares span exactly one height: a pool 2 deep reaches from 0.75 down to -1.25.
constexpr float BOTTOM = -0.625f;

// Below the top.
constexpr float WATERLINE = 0.35f;
// Lower than the waterline by 0.15, so floating things sit a little into the water that is seen.
constexpr float FLOATING_LEVEL = 0.5f;

constexpr float WAVE_BAND = 0.4f;  ///< How far below the waterline the waves' art takes over from the mesh.
// The mesh is 0.75 shorter than the pool, by TOP, BOTTOM, WATERLINE and WAVE_BAND. At a depth of 1
// that leaves 0.25; at 0.75 it would have no height.
constexpr float LEAST_DEPTH = 1;
constexpr float SEGMENTS_PER_UNIT = 4;
constexpr Color SHALLOW = Color::Hex(0x50C4F2);
constexpr Color DEEP = Color::Hex(0x2A80C9);

constexpr float BUBBLE_DELAY = 0.5f;
constexpr float MASS_GAIN = 0.5f;
constexpr double GAINS_PER_SECOND = 60;

}  // namespace

GROVE_COMPONENT(ObjectPureWater);

void ObjectPureWater::Describe(Fields& fields) {
    fields.Add("m_notAllowType", m_notAllowType);
    fields.Add("m_healthReduce", m_healthReduce);
    fields.Add("m_size", m_size);
    fields.Require("m_renderer", m_renderer);
    fields.Require("m_surface", m_surface);
    fields.Require("m_sheen", m_sheen);
    fields.Require("m_badges", m_badges);
    fields.Require("m_notice", m_notice);
    fields.Require("m_boxCollider", m_boxCollider);
    fields.Require("m_buoyancyEffector", m_buoyancyEffector);
    fields.Require("m_splash", m_splash);
    fields.Require("m_bubble", m_bubble);
}

void ObjectPureWater::OnBuild() {
    RefuseIf(m_size.x <= 0 || m_size.y < LEAST_DEPTH, "a pool needs a width, and a depth of at least 1");
    AdjustComponentSizes();
    RecomputeMesh();
    m_badges->Show(m_notAllowType);
    m_notice->SetActive(m_notAllowType != AllowType::None);
}

float ObjectPureWater::Waterline() const {
    return TOP * m_size.y - WATERLINE;
}

void ObjectPureWater::AdjustComponentSizes() {
    m_boxCollider->SetSize(m_size);
    m_boxCollider->SetOffset({0, (TOP + BOTTOM) / 2 * m_size.y});
    m_buoyancyEffector->SetSurfaceLevel(TOP * m_size.y - FLOATING_LEVEL);
    m_surface->SetLocalPosition({0, Waterline()});
    m_surface->ForEach<WaterSurface>([this](WaterSurface& waves) { waves.SetWidth(m_size.x); });
    m_sheen->SetArea({{-m_size.x / 2, BOTTOM * m_size.y}, {m_size.x / 2, Waterline()}});
}

void ObjectPureWater::RecomputeMesh() {
    // A width of 6 gives 25 segments, and so 26 pairs of vertices.
    const int segments = static_cast<int>(std::ceil(SEGMENTS_PER_UNIT * m_size.x)) + 1;
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(segments);
        const float x = m_size.x * (along - 0.5f);
        vertices.push_back({{x, BOTTOM * m_size.y}, {along, 0}, DEEP});
        vertices.push_back({{x, Waterline() - WAVE_BAND}, {along, 1}, SHALLOW});
        // Pair i has its lower vertex at 2i and its upper one at 2i + 1. For i = 1 the quad is
        // made of 0, 1, 3 and 0, 3, 2.
        if (i > 0) triangles.insert(triangles.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    }
    m_renderer->SetShape(std::move(vertices), std::move(triangles));
}

bool ObjectPureWater::Bears(PlayerType hero, float soles) const {
    return !Allows(m_notAllowType, hero) && soles < GetNode().ToWorld({0, Waterline()}).y;
}

void ObjectPureWater::OnCreate() {
    // Ends the drowning without waiting for an exit contact. For a hero who is not drowning here,
    // Release changes neither mass nor lock.
    GameController::loadSavePointEvent.Add(this, [this](PlayerType hero, Vec2) { Release(hero); });
}

void ObjectPureWater::OnStart() {
    m_sheen->SoundBed();
}

void ObjectPureWater::OnTriggerEnter(Collider& other) {
    if (MakesSplash(other)) Splash(m_splash, GetNode(), other);
    Player* hero = HeroOf(other, m_notAllowType);
    if (!hero) return;
    const PlayerType type = hero->playerType;
    // A second entry without an exit would otherwise start another pair of routines and forget the
    // mass already gained. The slot must then have its player before the routines look for it.
    Release(type);
    Drowning& drowning = DrowningOf(type);
    drowning.player = hero;
    drowning.sinking = StartRoutine(IUpdateBubble(type));
    drowning.damage = StartRoutine(IPlayerDead(type));
}

// It must not come back to life on the bottom. At every step, because leaving a save area on the bank lifts the lock.
void ObjectPureWater::OnTriggerStay(Collider& other) {
    const Player* hero = HeroOf(other);
    if (hero && DrowningOf(hero->playerType).player) GameController::UpdateLockSavePoint(hero->playerType, true);
}

void ObjectPureWater::OnTriggerExit(Collider& other) {
    if (const Player* hero = HeroOf(other)) {
        Release(hero->playerType);
    } else if (MakesSplash(other) && other.IsLive() && IsLive()) {
        // Reached by things other than heroes, and skipped when the contact ends because one side
        // is no longer live.
        Splash(m_splash, GetNode(), other);
    }
}

void ObjectPureWater::Release(PlayerType hero) {
    // Emptied first, with a copy kept to undo from, so that a second call finds nothing to take
    // back.
    const Drowning drowning = std::exchange(DrowningOf(hero), {});
    drowning.damage.Stop();
    drowning.sinking.Stop();
    if (drowning.bubble) drowning.bubble->Destroy();
    if (!drowning.player) return;
    Body& body = drowning.player->controller().Rigidbody();
    // Takes off just what the water added, so a change of mass from elsewhere survives.
    body.SetMass(body.Mass() - drowning.gainedMass);
    GameController::UpdateLockSavePoint(hero, false);
}

Routine ObjectPureWater::IPlayerDead(PlayerType hero) {
    // A reference, not a copy, so that the test after each wait sees whether the slot has been
    // emptied.
    const Drowning& drowning = DrowningOf(hero);
    co_await NextFrame();
    while (MainModel::health > 0) {
        co_await Seconds(1);
        if (!drowning.player) co_return;
        drowning.player->WaterCharging();
        Hurt(*drowning.player, m_healthReduce);
    }
    if (drowning.bubble) drowning.bubble->SetActive(false);
}

Routine ObjectPureWater::IUpdateBubble(PlayerType hero) {
    Drowning& drowning = DrowningOf(hero);
    // A dip shorter than this brings neither bubble nor extra mass.
    co_await Seconds(BUBBLE_DELAY);
    if (!drowning.player) co_return;
    const CharacterController2D& controller = drowning.player->controller();
    drowning.bubble = Instantiate(m_bubble, &GetNode());
    drowning.bubble->SetLocalScale(controller.BodyCollider().Bounds().Size().x);

    // The gain goes by the clock, not the frame, and in steps that a float adds and takes away exactly.
    const double start = Time::Now();
    while (drowning.player) {
        // The total so far, at 30 a second: after 0.51 seconds, floor(30.6) makes 30 gains, or 15.
        const float gained = MASS_GAIN * static_cast<float>(std::floor((Time::Now() - start) * GAINS_PER_SECOND));
        Body& body = controller.Rigidbody();
        // Adds only what is new since the last frame, while gainedMass keeps the total for
        // Release.
        body.SetMass(body.Mass() + (gained - std::exchange(drowning.gainedMass, gained)));
        drowning.bubble->SetPosition(controller.BodyCollider().Bounds().Centre());
        co_await NextFrame();
    }
    drowning.bubble->Destroy();
}

}  // namespace grove
