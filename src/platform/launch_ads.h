#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace grove::platform {

/// Told that a step has ended, with its error if it failed.
using StepDone = std::function<void(const std::optional<std::string>& error)>;

/// Whether the player allows ads.
class Consent {
public:
    virtual ~Consent() = default;

    virtual bool CanRequestAds() const = 0;
    virtual void UpdateInformation(StepDone done) = 0;
    /// Ends when the form has been dismissed, or when none is needed.
    virtual void ShowFormIfRequired(StepDone done) = 0;
};

/// A loaded full-screen ad for the start of the game. A handler may destroy it.
class LaunchAd {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failed;
    };

    virtual ~LaunchAd() = default;

    virtual void Show(Handlers handlers) = 0;
};

class LaunchAds {
public:
    /// Given either an ad or the reason why there is none.
    using Loaded = std::function<void(std::shared_ptr<LaunchAd> ad, const std::string& error)>;

    virtual ~LaunchAds() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(std::string_view adUnit, Loaded done) = 0;
};

}  // namespace grove::platform
