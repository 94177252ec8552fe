#pragma once

#include "popups/rescue/skin_offer.h"

namespace grove {

/// Offers the skin rescued in the level just won, for one video.
class PopupUnlockSkin final : public SkinOffer {
public:
    void Describe(Fields& fields) override;

    void GetFreeOnclick();
    void BackOnclick();

private:
    void OnStart() override;

    RescueSkinInfo m_info;
};

}  // namespace grove
