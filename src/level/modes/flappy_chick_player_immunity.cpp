// The two ways in which the flying chick cannot be hurt: just after a revive, and as a ghost.

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "level/flappy_chick_controller.h"
#include "level/modes/flappy_chick_player.h"
#include "objects/water/object_water.h"

namespace grove {
namespace {

// The fills are taken in turn at 0.1 s apiece, so one blink of 0.3, 0.7 and 0 lasts 0.3 s.
constexpr Color BLINK_COLOR{1, 1, 1};
constexpr std::array BLINK_FILLS{0.3f, 0.7f, 0.f};
constexpr float BLINK_STEP_SECONDS = 0.1f;

constexpr int DEADLY_GROUND_ORDER = 400;
constexpr int DEADLY_GROUND_BEHIND_GHOST = 100;

// Ignoring works on pairs of layers, so it holds for everything on the "player" layer and not just
// for the chick. Layers outside the mask keep their setting.
void LetHeroesThrough(LayerMask layers, bool through) {
    const int heroes = Layers::Index("player");
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        if (layers.Has(layer)) Physics::IgnoreLayers(heroes, layer, through);
    }
}

}  // namespace

void FlappyChickPlayer::IgnoreLayer2D(bool enable) {
    LetHeroesThrough(LayerMask::Of({"physic-object", "physic-special", "physic-special-1", "physic-special-2"}),
                     enable);
}

void FlappyChickPlayer::IgnoreCollisionLayer(bool active) const {
    LetHeroesThrough(m_layerMaskGhostImmortal, active);
}

// Flies out what is left of a revive's immunity, so m_immuneLeft must be set before this starts.
// The start time is noted for working out how much has been used up.
Routine FlappyChickPlayer::CountDownImmortalChick() {
    const auto freezeWaters = [this](bool freeze) {
        for (const Ref<ObjectWater>& water : m_waters) {
            if (water) water->SetFreeze(freeze);
        }
    };
    freezeWaters(true);
    m_immuneSince = Time::Now();
    co_await Seconds(m_immuneLeft);
    m_immuneLeft = 0;
    freezeWaters(false);
    // Cleared before the effect is switched off, as the blink loop runs for as long as this is
    // set.
    m_revival = false;
    StartRoutine(ImmortalChickEffect(false));
}

Routine FlappyChickPlayer::ImmortalChickEffect(bool active) {
    co_await Frames(3);
    // The old blink has to stop before the fill is reset, or it could paint over it.
    m_blink.Stop();
    m_skeletonChick->SetFill(BLINK_COLOR, 0);
    if (active) m_blink = StartRoutine(WaitImmortalEffect(BLINK_STEP_SECONDS));
}

Routine FlappyChickPlayer::WaitImmortalEffect(float delay) {
    for (size_t step = 0; m_revival; ++step) {
        m_skeletonChick->SetFill(BLINK_COLOR, BLINK_FILLS[step % BLINK_FILLS.size()]);
        co_await Seconds(delay);
    }
    m_skeletonChick->SetFill(BLINK_COLOR, 0);
}

void FlappyChickPlayer::OnLayerMaskGhostImmortal(LayerMask mask) {
    // The layers of a ghost before this one would otherwise never be switched back.
    if (m_boosterImmortal) IgnoreCollisionLayer(false);
    // Takes effect at the next switch. IgnoreCollisionLayer reads this mask for on and off alike,
    // so it must not change in between.
    m_layerMaskGhostImmortal = mask;
}

void FlappyChickPlayer::OnBoosterImmortal(float seconds) {
    Log::Debug("[DEBUG] - Time = {}", seconds);
    StartRoutine(DelayGhostImmortal(seconds));
}

// The default speed is handed out while the chick is still a ghost, before it can be hit again.
Routine FlappyChickPlayer::DelayGhostImmortal(float seconds) {
    ShowGhostImmortal(true);
    co_await Seconds(seconds);
    FlappyChickController::UpdateVelocityChick(MainModel::flappyChickInfo->defaultSpeed);
    ShowGhostImmortal(false);
}

// Switches everything that makes a ghost together: the flag, the collisions, the trail, the timer
// display and the drawing order of the deadly ground, which drops from 400 to 100 meanwhile.
void FlappyChickPlayer::ShowGhostImmortal(bool active) {
    m_boosterImmortal = active;
    IgnoreCollisionLayer(active);
    m_skeletonChick->SetGhostTrail(active);
    FlappyChickController::ShowTimeGhostImmortal(active);
    for (const Node* ground : Scenes::FindTagged(GameConstant::TAG_GROUND_DIE)) {
        if (auto* picture = ground->Get<Drawable>()) {
            picture->SetSortingOrder(active ? DEADLY_GROUND_BEHIND_GHOST : DEADLY_GROUND_ORDER);
        }
    }
}

}  // namespace grove
