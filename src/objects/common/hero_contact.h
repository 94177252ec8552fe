#pragma once

#include "level/hero/player.h"

/// A hero has three colliders, all tagged "Player": its body, its feet and its back. These tell them apart.
namespace grove {

/// Any of the three.
bool IsHeroPart(const Collider& collider);
/// The hero whose body this is, else null. So a hero enters a trigger once.
Player* HeroOf(const Collider& collider);
/// The same, for the heroes that `allowed` names.
Player* HeroOf(const Collider& collider, AllowType allowed);
/// The same, for one hero.
Player* HeroOf(const Collider& collider, PlayerType type);
/// The hero on the other side, whichever of its colliders touches.
Player* HeroOf(const Collision& collision);
/// The hero whose feet these are, else null.
Player* HeroByFeet(const Collider& collider);

/// `damage` is positive.
void Hurt(const Player& hero, int damage);
/// Hurts the hero whose body this is, and answers it; null for any other collider.
Player* HurtHeroOf(const Collider& collider, int damage);

/// For a carrier's Stay: hangs the hero whose feet these are under `carrier`.
void CarryByFeet(const Collider& collider, Node& carrier);
/// For a carrier's Exit.
void ReleaseByFeet(const Collider& collider);

}  // namespace grove
