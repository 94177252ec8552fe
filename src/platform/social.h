/*
 * Abstract interface through which the game reports its activation and its named events, each with
 * an optional sum and typed parameters, to whatever implementation derives from it.
 */
#pragma once

#include <functional>

#include "platform/analytics.h"

namespace grove::platform {

/// The social network's app events.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ReportActivation() = 0;
    virtual void LogEvent(std::string_view name, std::optional<double> valueToSum,
                          const TypedParameters& parameters) = 0;
};

}  // namespace grove::platform
