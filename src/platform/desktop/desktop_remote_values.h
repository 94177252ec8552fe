#pragma once

#include "platform/remote_values.h"
#include "platform/settings.h"

#include <optional>

namespace grove::platform {

/// Fetches from the JSON file or URL that the settings name, and keeps the activated values in the data folder.
class DesktopRemoteValues final : public RemoteValues {
public:
    /// The one among the running services, for a test or tool to script.
    static DesktopRemoteValues& Current();

    explicit DesktopRemoteValues(const Settings& settings);

    void CheckAvailable(std::function<void(bool available)> done) override;
    void SetDefaults(Table defaults) override;
    void Fetch(std::function<void()> done) override;
    void Activate(std::function<void()> done) override;
    std::string Value(std::string_view key) const override;

    /// Makes every fetch deliver this value besides those of the source. False when `json` does not parse.
    bool Deliver(const std::string& key, std::string_view json);

    bool available;
    double fetchSeconds = 0;  ///< Added to the time that a fetch takes.

private:
    /// `reply` is nothing when the source could not be reached.
    void Receive(const std::optional<std::string>& reply);

    std::string m_source;
    std::string m_activatedPath;
    Table m_defaults;
    Table m_delivered;
    std::optional<Table> m_fetched;
    Table m_activated;
};

}  // namespace grove::platform
