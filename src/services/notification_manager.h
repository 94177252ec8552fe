#pragma once

#include "engine/scene/component.h"

namespace grove {

/// Schedules the daily reminder on a phone that does not have it yet.
class NotificationManager final : public Component {
private:
    void OnCreate() override;
};

}  // namespace grove
