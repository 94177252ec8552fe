/*
 * Shows the current level's number once at the start, or TUTORIAL when the number is zero or
 * below.
 */
#include "objects/effects/object_level.h"

#include "core/main_model.h"

namespace grove {

GROVE_COMPONENT(ObjectLevel);

void ObjectLevel::OnStart() {
    m_text->SetText(MainModel::mapLevel <= 0 ? "TUTORIAL" : std::to_string(MainModel::mapLevel));
}

}  // namespace grove
