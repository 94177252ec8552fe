#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace grove::platform {

/// Both kinds of parameter list keep their order.
using TypedParameters = std::vector<std::pair<std::string, std::variant<int, double, std::string>>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

class CloudAnalytics {
public:
    virtual ~CloudAnalytics() = default;

    virtual void LogEvent(std::string_view name, const TypedParameters& parameters) = 0;
};

struct AdRevenue {
    std::string network;
    std::string mediationKind;
    double revenue = 0;
    std::string currency;
    TextParameters extras;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SendEvent(std::string_view name, const TextParameters& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& record) = 0;
};

/// The game-analytics service.
class PlayAnalytics {
public:
    virtual ~PlayAnalytics() = default;

    virtual void Initialize() = 0;
    /// From here on the service records the ad mediation's revenue by itself.
    virtual void FollowAdImpressions() = 0;
    virtual void SendDesignEvent(std::string_view id, const TextParameters& fields) = 0;
};

}  // namespace grove::platform
