/*
 * A pickup whose type decides its sprite, its caption and what it pays. The sprite is set while
 * building, the caption at the start, and the background a few frames later in a routine. The
 * first touch by a part of a hero pays through the matching controller and destroys the pickup.
 */
#include "objects/rewards/object_ads.h"

#include "core/game_constant.h"
#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/render/world_sprite.h"
#include "engine/render/world_text.h"
#include "engine/rig/rig.h"
#include "level/game_controller.h"

#include <fmt/format.h>
#include "objects/common/hero_contact.h"
#include "objects/common/pickup_effects.h"
#include "platform/platform.h"

namespace grove {
namespace {

std::string Plus(float amount) {
    // The formatted number has a point, which is exchanged for the player's decimal mark: 2.5
    // becomes "+2,5" where that is a comma.
    std::string text = fmt::format("+{}", amount);
    std::ranges::replace(text, '.', platform::Get().locale.decimalMark);
    return text;
}

}  // namespace

GROVE_COMPONENT(ObjectAds);

void ObjectAds::Describe(Fields& fields) {
    fields.Add("m_spriteType", m_spriteType);
    fields.Add("m_quantity", m_quantity);
    fields.Require("m_sprite", m_sprite);
    fields.Require("m_text", m_text);
    fields.Require("m_sprites", m_sprites);
    fields.Require("m_background", m_background);
    fields.Require("m_textCointEffect", m_textCointEffect);
}

void ObjectAds::OnBuild() {
    // UpdateSprite uses the type as an index into this list, so the size is checked before it is
    // called.
    RefuseIf(m_sprites.size() != 4, "m_sprites needs a sprite for each of the four types");
    RefuseIf(m_quantity < 0 || m_quantity > 10000, "m_quantity must be between 0 and 10000");
    UpdateSprite();
}

void ObjectAds::Verify() {
    m_background->RequireClips({"Free-form"});
}

void ObjectAds::UpdateSprite() {
    m_sprite->SetSprite(m_sprites[static_cast<size_t>(m_spriteType)]);
    m_sprite->GetNode().SetLocalScale(m_spriteType == Type::X2Coin ? 0.8f : 1.2f);
}

std::string ObjectAds::Caption() const {
    // Quantities below 1 get no caption. Otherwise coins are shown times COIN_RATIO, and a magnet
    // gets an "s" for seconds, as in "+2.5s".
    if (m_quantity < 1) return {};
    if (m_spriteType == Type::Coin) return Plus(m_quantity * GameConstant::COIN_RATIO);
    return Plus(m_quantity) + (IsMagnet() ? "s" : "");
}

void ObjectAds::OnStart() {
    m_isFree = true;
    m_text->SetText(Caption());
    StartRoutine(DelayLoadForm());
}

Routine ObjectAds::DelayLoadForm() {
    co_await Frames(3);
    // The board is hidden for a free pickup, but its skin and clip are set either way.
    m_background->SetVisible(!m_isFree);
    GameExtension::SetSkin(*m_background, "default");
    m_background->Play("Free-form", true);
}

void ObjectAds::OnTriggerEnter(Collider& other) {
    // The hero test comes first, so other colliders do not use up the single payment. A hero may
    // touch with several parts, and only the first one pays.
    if (!IsHeroPart(other) || std::exchange(m_paid, true)) return;
    Pay();
    GetNode().Destroy();
}

void ObjectAds::Pay() {
    // The cast drops the fraction, so 2.9 pays 2 hearts. The magnet below takes the unrounded
    // seconds.
    const auto whole = static_cast<int>(m_quantity);
    switch (m_spriteType) {
        case Type::Heart:
            MainController::UpdateHeart(whole, Position());
            break;
        case Type::Coin:
            // With x2CoinInGame at 2, a quantity of 5 adds 10 units.
            GameController::UpdateCoin(MainModel::x2CoinInGame() * whole);
            RaiseText(*m_textCointEffect, GetNode(),
                      Plus(m_quantity * static_cast<float>(GameConstant::COIN_RATIO * MainModel::x2CoinInGame())));
            break;
        case Type::Magnet:
            GameController::ActiveMagnet(true);
            GameController::TimeActiveMagnet(m_quantity);
            break;
        case Type::X2Coin:
            // The quantity plays no part here; the controller gets only the place of the sprite.
            GameController::ActiveX2Coins(m_sprite->Position());
            break;
    }
}

}  // namespace grove
