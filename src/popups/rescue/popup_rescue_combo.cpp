/*
 * Works out which skins of a rescue combo the player still lacks and stages the offer to match.
 * BuildOffer sorts them into the single offer, m_info, and what the combo adds, m_comboAlsoGives;
 * Hint and Enter both choose their case from these two, so it must run first. Enter then shows the
 * single offer, the combo or one after the other, and ends each path in ShowButtons.
 */
#include "popups/rescue/popup_rescue_combo.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/ui/label.h"
#include "popups/rescue/rescue_combo.h"
#include "popups/rescue/rescue_combo_bonus.h"

#include <fmt/format.h>

namespace grove {
namespace {

constexpr float SINGLE_ASIDE_X = -275;
constexpr float COMBO_START_SCALE = 1.4f;
constexpr float BUTTON_START_SCALE = 0.6f;

/// "the cow's", "the cow's and the chick's".
std::string Whose(const std::vector<PlayerType>& heroes) {
    std::string words;
    for (const PlayerType hero : heroes) {
        const std::string_view cow = "cow", pig = "pig", chick = "chick";
        words += fmt::format("{}the {}'s", words.empty() ? "" : " and ", ForHero(hero, cow, pig, chick));
    }
    return words;
}

}  // namespace

GROVE_COMPONENT(PopupRescueCombo);

void PopupRescueCombo::Describe(Fields& fields) {
    fields.Require("m_currentRescue", m_currentRescue);
    fields.Require("m_comboRescue", m_comboRescue);
    fields.Require("m_buttonClose", m_buttonClose);
    fields.Require("m_textHint", m_textHint);
    fields.Handler("CloseOnclick", &PopupRescueCombo::CloseOnclick);
}

void PopupRescueCombo::OnStart() {
    BuildOffer();
    m_textHint->SetText(Hint());
    m_comboRescue->GetNode().SetActive(false);
    m_buttonClose->SetActive(false);
    StartRoutine(Enter());
}

void PopupRescueCombo::BuildOffer() {
    const RescueComboSkinInfo combo = MainModel::GetUnlockRescueComboSkin();
    m_skinCombo = combo.skin;
    for (const PlayerType hero : HEROES) {
        const RescueSkinInfo part{ForHero(hero, combo.skinCow, combo.skinPig, combo.skinChick), hero};
        // The combo panel is given every part, including skins the player owns; only the two
        // members below are filtered.
        m_rescueComboInfo.push_back(part);
        // A negative skin number means that the combo has nothing for this hero. If the cow is the
        // single hero and only the chick's skin is owned, m_info is the cow's and m_comboAlsoGives
        // holds the pig.
        const bool lacks = part.skin >= 0 && !MainModel::HasSkin(part.skin, hero);
        if (hero == combo.playerSingle) {
            if (lacks) m_info = part;
        } else if (lacks) {
            m_comboAlsoGives.push_back(hero);
        }
    }
}

std::string PopupRescueCombo::Hint() const {
    if (m_info.skin >= 0) {
        if (m_comboAlsoGives.empty()) return "Take <color=#2A80C9>the skin</color> for a video!";
        // Two further skins and the single one make the "all three" of the text; with one further
        // skin its hero is named instead.
        if (m_comboAlsoGives.size() == 2)
            return "Take <color=#2A80C9>one skin</color> for a video, or <color=#D96A1B>all three</color> for two!";
        return fmt::format(
            "Take <color=#2A80C9>one skin</color> for a video, or <color=#D96A1B>{} too</color> for two!",
            Whose(m_comboAlsoGives));
    }
    // The single skin is the player's already: the combo gives only the others.
    return fmt::format("Take <color=#D96A1B>{} skin{}</color> for two videos!", Whose(m_comboAlsoGives),
                       m_comboAlsoGives.size() > 1 ? "s" : "");
}

Routine PopupRescueCombo::Enter() {
    co_await Frames(3);
    if (m_info.skin < 0) {
        // The single skin is the player's: the combo comes at once, in the middle.
        Node& single = m_currentRescue->GetNode();
        Node& combo = m_comboRescue->GetNode();
        single.SetActive(false);
        // Takes over the x of the hidden single panel but keeps its own y.
        combo.SetLocalPosition({single.LocalPosition().x, combo.LocalPosition().y});
        ShowCombo();
        m_sequence = Tweens::Sequence(this)
                         .Append(Tweens::Scale(combo, 1, 0.25f))
                         .OnComplete({this, &PopupRescueCombo::ShowButtons});
        co_return;
    }
    m_currentRescue->Init(m_info);
    co_await Seconds(2);
    if (m_comboAlsoGives.empty()) {
        // The combo would give nothing that the single offer does not.
        ShowButtons();
        co_return;
    }
    // The steps depend on their order: the single panel makes room in 0.5 s, ShowCombo activates
    // the combo and enlarges it, and only then can it shrink to 1 in 0.25 s.
    m_sequence = Tweens::Sequence(this)
                     .Append(Tweens::LocalMoveX(m_currentRescue->GetNode(), SINGLE_ASIDE_X, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback({this, &PopupRescueCombo::ShowCombo})
                     .Append(Tweens::Scale(m_comboRescue->GetNode(), 1, 0.25f))
                     .OnComplete({this, &PopupRescueCombo::ShowButtons});
}

void PopupRescueCombo::ShowCombo() {
    Node& panel = m_comboRescue->GetNode();
    panel.SetActive(true);
    m_comboRescue->Init(m_skinCombo, m_rescueComboInfo);
    // Set last, directly before the callers' tween to 1, which gives the panel its shrinking
    // entrance.
    panel.SetLocalScale(COMBO_START_SCALE);
}

void PopupRescueCombo::ShowButtons() {
    // Inactive since OnStart, so the popup cannot be closed with this button during the entrance.
    m_buttonClose->SetActive(true);
    m_buttonClose->SetLocalScale(BUTTON_START_SCALE);
    Tweens::Scale(*m_buttonClose, 1, 0.25f).SetEase(Ease::Linear);
    // Both panels are called in every case, though one of them may be inactive: the single one
    // when its skin is owned, the combo when it adds nothing. PlayScaleButton has to allow for
    // that.
    m_currentRescue->PlayScaleButton(BUTTON_START_SCALE, 1);
    m_comboRescue->PlayScaleButton(BUTTON_START_SCALE, 1);
}

void PopupRescueCombo::CloseOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::RescueComboSkins, true);
}

}  // namespace grove
