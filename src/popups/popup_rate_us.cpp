/*
 * Takes a star rating and acts on it after a short delay, in which another star may still be
 * tapped. Each star goes through Choose, which lights the row and starts Rate; Rate reports the
 * rating, may open the store page and closes the popup. The other two buttons close it without a
 * rating.
 */
#include "popups/popup_rate_us.h"

#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/ui/image.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/tracking_manager.h"

namespace grove {
namespace {

using platform::DeviceKind;

constexpr int LEAST_GOOD_RATING = 4;
constexpr float SECONDS_TO_RECONSIDER = 0.5f;
constexpr Color CHOSEN{1, 1, 1};
constexpr Color NOT_CHOSEN{0, 0, 0};

void OpenStorePage() {
    platform::Get().device->OpenUrl(platform::Get().settings.storeUrl);
}

}  // namespace

GROVE_COMPONENT(PopupRateUs);

void PopupRateUs::Describe(Fields& fields) {
    fields.Require("m_content1", m_content1);
    fields.Require("m_content2", m_content2);
    fields.Require("m_stars", m_stars);
    fields.Handler("Star1Onclick", &PopupRateUs::Star1Onclick);
    fields.Handler("Star2Onclick", &PopupRateUs::Star2Onclick);
    fields.Handler("Star3Onclick", &PopupRateUs::Star3Onclick);
    fields.Handler("Star4Onclick", &PopupRateUs::Star4Onclick);
    fields.Handler("Star5Onclick", &PopupRateUs::Star5Onclick);
    fields.Handler("OkOnclick", &PopupRateUs::OkOnclick);
    fields.Handler("CloseOnclick", &PopupRateUs::CloseOnclick);
}

void PopupRateUs::OnBuild() {
    // LightStars indexes all five without looking at the size.
    RefuseIf(std::ssize(m_stars) != STARS, "m_stars needs five images");
}

void PopupRateUs::Init() {
    m_content1->SetActive(true);
    m_content2->SetActive(false);
    LightStars(0);
}

void PopupRateUs::LightStars(int count) {
    // Lights every star up to the chosen one: a 3 lights indices 0 to 2 and darkens 3 and 4; 0
    // darkens the whole row.
    for (int i = 0; i < STARS; ++i) m_stars[i]->SetColor(i < count ? CHOSEN : NOT_CHOSEN);
}

void PopupRateUs::Choose(int stars) {
    SoundManager::PlayClick();
    // Drops the rating still waiting, so only the last tap counts: a 2 followed within half a
    // second by a 5 reports just the 5.
    StopAllRoutines();
    LightStars(stars);
    StartRoutine(Rate(stars));
}

Routine PopupRateUs::Rate(int stars) {
    co_await Seconds(SECONDS_TO_RECONSIDER);
    if (stars >= LEAST_GOOD_RATING) {
        // On iOS a good rating is reported like elsewhere, but the store page does not open.
        if (platform::Get().device->kind != DeviceKind::Ios) OpenStorePage();
        TrackingManager::RatingGood();
    } else {
        TrackingManager::RatingBad();
    }
    MainController::ClosePopup(PopupType::RateUs, true);
}

void PopupRateUs::OkOnclick() {
    SoundManager::PlayClick();
    if (platform::Get().device->kind == DeviceKind::Android) OpenStorePage();
    MainController::ClosePopup(PopupType::RateUs, true);
}

void PopupRateUs::CloseOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::RateUs, true);
}

}  // namespace grove
