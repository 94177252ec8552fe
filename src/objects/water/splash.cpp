/*
 * Decides which colliders disturb the water and, for one that does, sets off the effect, the sound
 * and the ripples at one point, the middle of its lower edge.
 */
#include "objects/water/splash.h"

#include "core/sound_manager.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"
#include "objects/water/water_surface.h"

namespace grove {
namespace {

constexpr const char* SPLASH_SOUND = "object-splash";
constexpr float SPLASH_SECONDS = 1;

}  // namespace

bool MakesSplash(const Collider& collider) {
    // Returning here keeps a hero's other colliders from passing the general body test below.
    if (IsHeroPart(collider)) return HeroOf(collider) != nullptr;
    const Body* body = collider.GetBody();
    return body && body->Type() != BodyType::Static && !collider.IsTrigger();
}

void Splash(Prefab effect, Node& water, const Collider& collider) {
    const Vec2 point = collider.Bounds().At({0.5f, 0});
    Instantiate(effect, point, &water).Destroy(SPLASH_SECONDS);
    SoundManager::PlaySound3D(SPLASH_SOUND, HEARD_FAR, false, point);
    water.ForEach<WaterSurface>([point](WaterSurface& waves) { waves.Disturb(waves.GetNode().ToLocal(point).x); });
}

}  // namespace grove
