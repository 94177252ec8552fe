#pragma once

#include "popups/rescue/skin_offer.h"

namespace grove {

/// One hero's skin out of a rescue combo, for one video.
class RescueCombo final : public RescuePanel {
public:
    void Describe(Fields& fields) override;

    void Init(RescueSkinInfo info);
    void GetFreeOnclick();

private:
    RescueSkinInfo m_info;
};

}  // namespace grove
