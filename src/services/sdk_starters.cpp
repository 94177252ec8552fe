/*
 * Connects several SDKs to the life of the game's components. The social SDK starts on an event or
 * a resume, the analytics SDK when its component starts, and push messages are listened to once a
 * shared flag reports the cloud services ready.
 */
#include "services/sdk_starters.h"

#include "core/system_controller.h"
#include "engine/base/log.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "platform/social.h"

namespace grove {

GROVE_COMPONENT(SocialSdkManager);
GROVE_COMPONENT(AnalyticsSdkManager);
GROVE_COMPONENT(DeviceGameManager);
GROVE_COMPONENT(PushMessaging);

void SocialSdkManager::TrackingStartLevel(int level) {
    platform::Get().social->LogEvent("LEVEL_START", std::nullopt, {{"level", level}});
}

void SocialSdkManager::TrackingCompleteLevel(int level) {
    platform::Get().social->LogEvent("COMPLETE_LEVEL", std::nullopt, {{"level", level}});
}

void SocialSdkManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    SystemController::initSocialSdkEvent.Add(this, &SocialSdkManager::OnInit);
}

void SocialSdkManager::OnAppPause(bool paused) {
    if (!paused) OnInit();
}

// Reached from the init event and from every resume. A resume before the initialisation has
// finished calls Initialize again, and activation is reported from its callback.
void SocialSdkManager::OnInit() {
    platform::Social& social = *platform::Get().social;
    if (social.IsInitialized()) {
        social.ReportActivation();
    } else {
        // Captures nothing and looks the service up again, so the callback does not depend on this
        // component still existing.
        social.Initialize([] { platform::Get().social->ReportActivation(); });
    }
}

void AnalyticsSdkManager::OnStart() {
    platform::Get().playAnalytics->Initialize();
}

Routine PushMessaging::ListenWhenReady() {
    while (!SystemVariable::cloudServicesReady) co_await EndOfFrame();

    platform::Push& push = *platform::Get().push;
    // Listening is what registers the device. The token itself is a credential, so it is neither logged nor kept.
    push.tokenReceived.Add(NO_OWNER, [](const std::string&) {});
    // The handlers hold no pointer to this component, which allows them to be registered without
    // an owner.
    push.messageReceived.Add(NO_OWNER, [](const platform::PushMessage& message) {
        Log::Info("Received a new message from: {}", message.sender);
    });
}

}  // namespace grove
