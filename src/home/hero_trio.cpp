/*
 * Dresses, animates and shows three rigs through one lookup: RigOf finds a hero's rig and the
 * other methods go over HEROES with it. While enabled, and if m_wearsCurrentSkins is set, it also
 * follows the skins in MainModel.
 */
#include "home/hero_trio.h"

#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/rig/rig.h"

namespace grove {

GROVE_COMPONENT(HeroTrio);

void HeroTrio::Describe(Fields& fields) {
    fields.Require("m_cow", m_cow);
    fields.Require("m_pig", m_pig);
    fields.Require("m_chick", m_chick);
    fields.Add("m_wearsCurrentSkins", m_wearsCurrentSkins);
}

Rig& HeroTrio::RigOf(PlayerType hero) const {
    return *ForHero(hero, m_cow, m_pig, m_chick);
}

void HeroTrio::Wear(PlayerType hero, int skin) {
    GameExtension::SetSkin(RigOf(hero), skin);
}

void HeroTrio::Wear(int cowSkin, int pigSkin, int chickSkin) {
    // ForHero picks the argument that belongs to the hero, so Wear(1, 2, 3) gives the pig skin 2.
    for (const PlayerType hero : HEROES) Wear(hero, ForHero(hero, cowSkin, pigSkin, chickSkin));
}

void HeroTrio::WearCurrentSkins() {
    for (const PlayerType hero : HEROES) Wear(hero, MainModel::CurrentSkin(hero));
}

void HeroTrio::Play(std::string_view clip) {
    for (const PlayerType hero : HEROES) RigOf(hero).Play(clip, true);
}

void HeroTrio::ShowOnly(PlayerType hero) {
    for (const PlayerType each : HEROES) RigOf(each).GetNode().SetActive(each == hero);
}

void HeroTrio::OnEnable() {
    if (!m_wearsCurrentSkins) return;
    WearCurrentSkins();
    // Which hero changed does not matter: all three are dressed again. The listener is registered
    // under this, which OnDisable uses to remove it.
    MainController::changeSkinEvent.Add(this, [this](PlayerType) { WearCurrentSkins(); });
}

void HeroTrio::OnDisable() {
    MainController::changeSkinEvent.Remove(this);
}

}  // namespace grove
