/*
 * Gets a review ticket ahead of time and spends it when the rate-us event arrives. For a player
 * not yet rated, OnCreate subscribes and takes the review service, OnStart requests the ticket on
 * Android, and OnRateUs launches the dialog with it. A launch that ends in an error opens the
 * store page instead.
 */
#include "services/app_review_manager.h"

#include "core/main_controller.h"
#include "engine/base/log.h"
#include "platform/platform.h"
#include "services/tracking_manager.h"

namespace grove {
namespace {

using platform::ReviewError;
using platform::ReviewTicket;

constexpr const char* KEY_RATED = "rate-us";

}  // namespace

GROVE_COMPONENT(AppReviewManager);

void AppReviewManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    rated = platform::Prefs().GetInt(KEY_RATED) == 1;
    // Leaves m_reviewManager null, so each path that uses it tests rated first.
    if (rated) return;
    MainController::rateUsEvent.Add(this, &AppReviewManager::OnRateUs);
    m_reviewManager = platform::Get().review.get();
}

void AppReviewManager::OnStart() {
    if (!rated && platform::Get().device->kind == platform::DeviceKind::Android) ILoadInfo();
}

void AppReviewManager::ILoadInfo() {
    const auto answered = [this](ReviewError error, const ReviewTicket& ticket) {
        if (error == ReviewError::None) {
            m_playReviewInfo = ticket;
        } else {
            Log::Info("APP_REVIEW-{}", platform::NameOf(error));
        }
    };
    m_reviewManager->Request(Callback<ReviewError, const ReviewTicket&>(this, answered));
}

void AppReviewManager::OnRateUs() {
    // Without a ticket the event is dropped and rated stays false, so a later event can still show
    // the dialog.
    if (rated || !m_playReviewInfo) return;
    IStartReview();
    // Set as soon as the launch is requested, whatever its outcome: a launch that falls back to
    // the store page counts too.
    rated = true;
    platform::Prefs().SetInt(KEY_RATED, 1);
    platform::Prefs().Flush();
    TrackingManager::ImpressionInAppRating();
}

void AppReviewManager::IStartReview() {
    const auto ended = [this](ReviewError error) {
        m_playReviewInfo.reset();
        if (error != ReviewError::None) DirectlyOpen();
    };
    m_reviewManager->Launch(*m_playReviewInfo, Callback<ReviewError>(this, ended));
}

void AppReviewManager::DirectlyOpen() {
    platform::Get().device->OpenUrl(platform::Get().settings.storeUrl);
}

}  // namespace grove
