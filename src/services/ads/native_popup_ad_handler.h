#pragma once

#include "engine/scene/component.h"

namespace grove {

class NativeAdHolder;

/// The native ad of a popup or a store tab: a new one at each showing, and after the player comes back from a click.
class NativePopupAdHandler final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAppPause(bool paused) override;
    void OnAdClicked();

    Ref<NativeAdHolder> m_adHolder;  ///< Its parent is the frame, which is hidden while native ads are off.
    bool adClicked = false;
};

}  // namespace grove
