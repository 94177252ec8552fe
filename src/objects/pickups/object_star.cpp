/*
 * Gives one star to the hero that touches it: to the adventure count in that mode, to the points
 * in the others. The pig run is told in either case, and the star then destroys itself.
 */
#include "objects/pickups/object_star.h"

#include "core/game_asset_manager.h"
#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "level/game_controller.h"
#include "level/pig_run_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectStar);

void ObjectStar::OnTriggerEnter(Collider& other) {
    const Player* hero = HeroOf(other);
    if (m_stop || !hero) return;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    // Any later touch ends at the check above.
    m_stop = true;
    if (GameAssetManager::api->GetModePlay() == ModePlay::Adventure) {
        GameController::UpdateStarAdventure(1, Position(), hero->direction());
    } else {
        GameController::UpdatePoint(1, Position(), hero->direction());
    }
    PigRunController::CollectStar();
    GetNode().Destroy();
}

}  // namespace grove
