/*
 * Plays the result of a win below the goal: CageResult counts the stars, and once that has ended
 * both ways out appear, with no claim in between.
 */
#include "popups/adventure/popup_prison_adventure.h"

#include "engine/ui/image.h"

namespace grove {

GROVE_COMPONENT(PopupPrisonAdventure);

void PopupPrisonAdventure::Describe(Fields& fields) {
    CageResult::Describe(fields);
    fields.Require("m_slicedFilled", m_starBar);
    fields.Handler("HomeAdventureOnclick", &PopupPrisonAdventure::HomeAdventureOnclick);
}

Routine PopupPrisonAdventure::IWaitUpdateProgressUI() {
    Routine count = CountStars(nullptr);
    co_await count;
    ShowWaysOut();
}

}  // namespace grove
