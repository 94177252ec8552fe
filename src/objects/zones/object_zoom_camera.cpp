/*
 * Keeps a list of the heroes inside, so that the zoom changes on the first entry and the last
 * exit.
 */
#include "objects/zones/object_zoom_camera.h"

#include "level/game_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

// Cannot clash with a zone's own ratio, because OnBuild refuses 0 and below.
constexpr float FORMER_ZOOM = -1;

}  // namespace

GROVE_COMPONENT(ObjectZoomCamera);

void ObjectZoomCamera::Describe(Fields& fields) {
    fields.Add("m_ratio", m_ratio);
    fields.Add("m_time", m_time);
}

void ObjectZoomCamera::OnBuild() {
    RefuseIf(m_ratio <= 0, "m_ratio must be above 0");
}

void ObjectZoomCamera::OnTriggerEnter(Collider& other) {
    if (m_players.Add(HeroOf(other)) && m_players.Count() == 1) GameController::ZoomCamera(m_ratio, m_time);
}

void ObjectZoomCamera::OnTriggerExit(Collider& other) {
    // With two heroes inside, the first exit changes nothing.
    if (m_players.Remove(HeroOf(other)) && m_players.IsEmpty()) GameController::ZoomCamera(FORMER_ZOOM, m_time);
}

}  // namespace grove
