#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/native_ads.h"

namespace grove {

/// One place for a native ad, in a popup or in a level. It fetches its first ad by itself, shows `m_content` while
/// it has one, and takes the click of a button bound to `AdOnclick`.
class NativeAdHolder final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces the ad on a later frame.
    void FetchAd();
    /// Has it fetch a new ad by itself, as soon as it is active and not disabled.
    void ResetFetchCondition() { m_wantsAd = true; }
    /// A disabled ad is hidden and takes no clicks.
    void DisableAd(bool disable);
    void AdOnclick();

    const std::optional<platform::NativeAd>& Ad() const { return m_ad; }

    std::string adTag;
    Event<> clickedEvent;
    Event<> impressionEvent;  ///< A new ad has come on show.

private:
    void OnCreate() override { Refresh(); }
    void OnUpdate() override;

    void Receive(const std::optional<platform::NativeAd>& ad);
    void Refresh();
    bool IsShown() const { return m_ad && !m_disabled; }

    Ref<Node> m_content;

    std::optional<platform::NativeAd> m_ad;
    bool m_wantsAd = true;
    bool m_disabled = false;
    bool m_seen = false;
};

}  // namespace grove
