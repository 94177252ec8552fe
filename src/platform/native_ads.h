#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace grove::platform {

/// An ad that the game draws itself, in its own style.
struct NativeAd {
    std::string headline;
    std::string body;
    std::string callToAction;
};

class NativeAds {
public:
    virtual ~NativeAds() = default;

    /// `tag` names the place where the ad will be shown. `done` gets nothing when there is no ad for it.
    virtual void Fetch(std::string_view tag, std::function<void(const std::optional<NativeAd>&)> done) = 0;
    /// Takes the player to what the ad is about.
    virtual void Open(const NativeAd& ad) = 0;
};

}  // namespace grove::platform
