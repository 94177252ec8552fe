#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/review.h"

namespace grove {

/// Shows the store's review dialog when the home screen asks for it, once in an installation's life.
class AppReviewManager final : public Component {
public:
    static inline bool rated = false;

    /// Opens the game's page in the store.
    static void DirectlyOpen();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnRateUs();
    void ILoadInfo();
    void IStartReview();

    platform::Review* m_reviewManager = nullptr;  ///< Only while the player has yet to be asked.
    std::optional<platform::ReviewTicket> m_playReviewInfo;
};

}  // namespace grove
