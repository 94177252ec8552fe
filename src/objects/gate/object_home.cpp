/*
 * Runs the exit gate from the first hero's approach to the end of the level. The outer area
 * reports through areaEvent, which opens or closes the gate, and the opening enables the inner hit
 * box after a delay. The hit box gathers heroes in m_finishCount, and when the last one arrives
 * stoped is set, after which area and trigger events change nothing.
 */
#include "objects/gate/object_home.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

constexpr float OPENING_SECONDS = 1;
constexpr float CELEBRATION_SECONDS = 2;

}  // namespace

GROVE_COMPONENT(ObjectHome);
GROVE_COMPONENT(ObjectHomeChild);

void ObjectHome::Describe(Fields& fields) {
    fields.Require("m_hitBox", m_hitBox);
    fields.Require("m_finishPoint", m_finishPoint);
    fields.Require("m_skeletal", m_skeletal);
    fields.Require("m_confetti", m_confetti);
}

void ObjectHome::OnCreate() {
    m_hitBox->SetEnabled(false);
    areaEvent.Add(this, &ObjectHome::OnArea);
    m_skeletal->completed.Add(this, &ObjectHome::OnAnimComplete);
}

Routine ObjectHome::DelayStart() {
    co_await Frames(2);
    // A hero who stood by it from the first step has opened it already, and it must look open.
    if (!m_opened) m_skeletal->Play("off");
}

void ObjectHome::OnArea(bool inside, PlayerType) {
    if (stoped) return;
    if (inside && !m_area) Open();
    // A hero in the hit box holds the gate open, since closing would disable the very box that
    // counts it.
    if (!inside && m_finishCount.IsEmpty()) Close();
    m_area = inside;
}

void ObjectHome::Open() {
    if (m_opened) return;
    m_opened = true;
    SoundManager::PlaySound3D(GameConstant::AUDIO_HOME_OPEN, HEARD_FAR, false, Position());
    m_skeletal->Play("on", true);
    StartRoutine(WaitingActiveDoor());
}

Routine ObjectHome::WaitingActiveDoor() {
    co_await Seconds(OPENING_SECONDS);
    m_hitBox->SetEnabled(true);
}

void ObjectHome::OnAnimComplete(const RigEntry& entry) {
    // A clip "on" that completes after Close is ignored, so the wheel does not sound at a shut
    // gate.
    if (m_opened && entry.Name() == "on") m_soundWheel.Start(GameConstant::AUDIO_HOME_WHEEL, HEARD_FAR, Position());
}

void ObjectHome::Close() {
    if (!m_opened) return;
    m_opened = false;
    // Cancels a pending WaitingActiveDoor, which would otherwise enable the hit box of a gate that
    // closed within its opening second.
    StopAllRoutines();
    m_soundWheel.Stop();
    m_skeletal->Play("off");
    m_hitBox->SetEnabled(false);
}

void ObjectHome::OnTriggerEnter(Collider& other) {
    Player* hero = HeroOf(other);
    // The next lines use hero unchecked, so they rely on Add returning false for null as well as
    // for a hero already counted.
    if (stoped || !m_finishCount.Add(hero)) return;
    hero->ReadyFinish(true);
    hero->PlayWave();
    if (m_finishCount.Count() < std::ssize(HEROES)) return;

    // Set before the celebration, so that a hero who steps out during it no longer loses its ready
    // state.
    stoped = true;
    m_confetti->SetActive(true);
    MainModel::fakeMode = false;
    FlappyChickController::CompleteToHome();
    StartRoutine(DelayFinishLevel());
    GameController::StopTimer();
}

void ObjectHome::OnTriggerExit(Collider& other) {
    Player* hero = HeroOf(other);
    if (!stoped && m_finishCount.Remove(hero)) hero->ReadyFinish(false);
}

Routine ObjectHome::DelayFinishLevel() {
    GameController::Finish(m_finishPoint->Position());
    co_await Seconds(CELEBRATION_SECONDS);
    GameController::CompleteLevel();
}

void ObjectHomeChild::Report(const Collider& other, bool inside) const {
    const Player* hero = HeroOf(other);
    // The event is shared by all gates and carries no sender; m_home is used here only to fall
    // silent once that gate is done.
    if (hero && m_home && !m_home->stoped) ObjectHome::areaEvent.Raise(inside, hero->playerType);
}

}  // namespace grove
