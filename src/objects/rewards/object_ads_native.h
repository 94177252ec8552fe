#pragma once

#include "engine/scene/component.h"

namespace grove {

class Drawable;
class NativeAdHolder;

/// A billboard in the level, which gets a new ad when it comes back into view long enough after the last.
class ObjectAdsNative final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

    void OnImpression();
    void OnClicked();

    Ref<NativeAdHolder> m_adHolder;
    Ref<Drawable> m_board;     ///< What has to come into view.
    float m_refreshTime = 30;  ///< Seconds.

    bool m_isImpression = false;
    bool m_hasTime = false;
    bool m_clickedAd = false;
    bool m_inView = false;
    float m_time = 0;  ///< Seconds since the last impression.
};

}  // namespace grove
