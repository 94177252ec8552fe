/*
 * Shows a skin card and pays out its pieces. Init stores the skin's settings and draws one of two
 * looks, then Refesh starts the routine that fills in the card. UpdateCardSkinProgress adds the
 * pieces on its own, without waiting for that routine, but it needs the settings from Init.
 */
#include "level/lucky/card_lucky_item.h"

#include "core/game_extension.h"
#include "core/loader_config.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace grove {

GROVE_COMPONENT(CardLuckyItem);

void CardLuckyItem::Describe(Fields& fields) {
    fields.Require("m_iconCow", m_iconCow);
    fields.Require("m_iconPig", m_iconPig);
    fields.Require("m_textCard", m_textCard);
    fields.Require("m_boxBackGround", m_boxBackGround);
    fields.Require("m_boxBorder", m_boxBorder);
    fields.Require("m_border", m_border);
    fields.Require("m_borderVip", m_borderVip);
    fields.Require("m_hotTag", m_hotTag);
}

void CardLuckyItem::Init(CardSkin card) {
    playerType = card.first;
    m_config = MainModel::GetSkinConfig(card.second, playerType);
    // Drawn once per Init, so a later Refesh keeps the same look.
    m_isAdsCardSkin = Random::Range(0, 2) == 0;
    Refesh();
}

void CardLuckyItem::Refesh() {
    // A routine still waiting from an earlier call is stopped, so two never fill the card at once.
    StopAllRoutines();
    StartRoutine(IStart());
}

Routine CardLuckyItem::IStart() {
    m_iconCow->GetNode().SetActive(playerType == PlayerType::Cow);
    m_iconPig->GetNode().SetActive(playerType == PlayerType::Pig);
    m_border->SetActive(!m_isAdsCardSkin);
    m_borderVip->SetActive(m_isAdsCardSkin);
    m_hotTag->SetActive(m_isAdsCardSkin);
    const auto colour = static_cast<ColorBackGroundType>(m_config.color_background);
    const BackGroundSkinsData* look = LoaderConfig::Instance().GetBackGroundSkin(colour);
    // The sprites change only for the special look, with a nonzero colour that has an entry;
    // otherwise the box keeps what it has.
    if (m_config.color_background != 0 && m_isAdsCardSkin && look) {
        m_boxBackGround->SetSprite(look->BackGround);
        m_boxBorder->SetSprite(look->Box);
        m_boxBackGround->GetNode().SetActive(true);
    }
    m_textCard->SetText("+" + std::to_string(M_TOTAL_COLLECTION_CARD_FREE));
    // The chosen icon has been active for three frames by the time its skin is set.
    co_await Frames(3);
    GameExtension::SetSkin(playerType == PlayerType::Cow ? *m_iconCow : *m_iconPig, m_config.skin);
}

void CardLuckyItem::UpdateCardSkinProgress() {
    // Adds to the stored count: 12 pieces become 17. Each call pays again, so call it once per
    // card.
    const int pieces = MainModel::GetCardSkinProgress(m_config.skin, playerType) + M_TOTAL_COLLECTION_CARD_FREE;
    MainModel::SetCardSkinProgress(m_config.skin, pieces, playerType);
    MainModel::UpdateNoticeCardSkin({playerType, m_config.skin});
    MainController::UpdateUINoti();
}

}  // namespace grove
