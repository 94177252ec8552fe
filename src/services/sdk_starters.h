#pragma once

#include "engine/scene/component.h"

namespace grove {

/// Starts the social network's SDK and reports an activation then and at every return from the background.
class SocialSdkManager final : public Component {
public:
    static void TrackingStartLevel(int level);
    static void TrackingCompleteLevel(int level);

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnInit();
};

/// Starts the game analytics.
class AnalyticsSdkManager final : public Component {
private:
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
    void OnStart() override;
};

/// Keeps its node, and whatever stands under it, through every scene change.
class DeviceGameManager final : public Component {
private:
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

/// Listens to push messages from the moment the cloud services are ready. The listening outlasts the component.
class PushMessaging final : public Component {
private:
    void OnStart() override { StartRoutine(ListenWhenReady()); }
    Routine ListenWhenReady();
};

}  // namespace grove
