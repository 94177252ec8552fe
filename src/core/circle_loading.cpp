/*
 * Turns the loading event into a shown or hidden fader.
 */
#include "core/circle_loading.h"

#include "core/main_controller.h"

namespace grove {

GROVE_COMPONENT(CircleLoading);

void CircleLoading::OnCreate() {
    MainController::activeLoadingEvent.Add(this, &CircleLoading::OnActiveLoading);
}

void CircleLoading::OnActiveLoading(bool active) {
    m_fader->SetActive(active);
    // Without this, the countdown of an earlier show would hide a later one too soon.
    StopAllRoutines();
    if (active) StartRoutine(DelayHide());
}

Routine CircleLoading::DelayHide() {
    co_await Seconds(5);
    m_fader->SetActive(false);
}

}  // namespace grove
