#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace grove::platform {

/// Values that the operator changes without a new build. All are text; numbers and booleans as JSON writes them.
class RemoteValues {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteValues() = default;

    /// Finds out whether the cloud services work on this device, and readies them if they do.
    virtual void CheckAvailable(std::function<void(bool available)> done) = 0;
    virtual void SetDefaults(Table defaults) = 0;
    /// Always asks the server. `done` is called whatever the outcome.
    virtual void Fetch(std::function<void()> done) = 0;
    /// Puts the last fetched values to use, now and in later runs. Changes nothing after a failed fetch.
    virtual void Activate(std::function<void()> done) = 0;
    /// The activated value, or else the default, or else empty.
    virtual std::string Value(std::string_view key) const = 0;
};

}  // namespace grove::platform
