/*
 * Tells a hero's colliders apart by their tag and by the component that sits with them, so that a
 * trigger can answer to one chosen part. The body is found through Player, the feet through
 * PlayerChild and the player it points to. The damage and carrier helpers build on these lookups,
 * and do nothing for other colliders.
 */
#include "objects/common/hero_contact.h"

#include "core/game_constant.h"
#include "level/game_controller.h"

namespace grove {

bool IsHeroPart(const Collider& collider) {
    return collider.Tag() == GameConstant::TAG_PLAYER;
}

Player* HeroOf(const Collider& collider) {
    return IsHeroPart(collider) ? collider.Get<Player>() : nullptr;
}

Player* HeroOf(const Collider& collider, AllowType allowed) {
    Player* hero = HeroOf(collider);
    return hero && Allows(allowed, hero->playerType) ? hero : nullptr;
}

Player* HeroOf(const Collider& collider, PlayerType type) {
    Player* hero = HeroOf(collider);
    return hero && hero->playerType == type ? hero : nullptr;
}

Player* HeroOf(const Collision& collision) {
    // Asks the node of the physics body, not the collider's own, so feet and back lead to the hero
    // too.
    return IsHeroPart(collision.other) ? collision.other.BodyNode().Get<Player>() : nullptr;
}

Player* HeroByFeet(const Collider& collider) {
    const auto* feet = IsHeroPart(collider) ? collider.Get<PlayerChild>() : nullptr;
    // Having a PlayerChild is not enough: the collider must also be the one that its player
    // answers from GetCollider.
    return feet && feet->player && &feet->player->GetCollider() == &collider ? feet->player.Get() : nullptr;
}

void Hurt(const Player& hero, int damage) {
    // UpdateHealth takes a change, so a damage of 1 goes in as -1.
    GameController::UpdateHealth(-damage, hero.playerType);
}

Player* HurtHeroOf(const Collider& collider, int damage) {
    Player* hero = HeroOf(collider);
    if (hero) Hurt(*hero, damage);
    return hero;
}

// The hero stays interpolated: that is measured under its parent, and without it a walk on the carrier would stutter.
void CarryByFeet(const Collider& collider, Node& carrier) {
    if (Player* hero = HeroByFeet(collider)) hero->GetNode().SetParent(&carrier);
}

void ReleaseByFeet(const Collider& collider) {
    if (Player* hero = HeroByFeet(collider)) hero->Reset();
}

}  // namespace grove
