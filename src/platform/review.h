#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace grove::platform {

enum class ReviewError { None, StoreUnavailable, RequestFailed, LaunchFailed };

constexpr std::string_view NameOf(ReviewError error) {
    constexpr std::string_view NAMES[] = {"None", "StoreUnavailable", "RequestFailed", "LaunchFailed"};
    return NAMES[static_cast<int>(error)];
}

/// The store's permission to show its review dialog once.
struct ReviewTicket {
    std::string token;
};

/// The app store's in-app review.
class Review {
public:
    virtual ~Review() = default;

    virtual void Request(std::function<void(ReviewError, const ReviewTicket&)> done) = 0;
    virtual void Launch(const ReviewTicket& ticket, std::function<void(ReviewError)> done) = 0;
};

}  // namespace grove::platform
