#pragma once

#include "popups/adventure/cage_result.h"

namespace grove {

/// An adventure level was won with too few stars: the chick stays in its cage.
class PopupPrisonAdventure final : public CageResult {
public:
    void Describe(Fields& fields) override;

    void HomeAdventureOnclick() { Leave(PopupType::PrisonAdventure); }

private:
    Routine IWaitUpdateProgressUI() override;
};

}  // namespace grove
