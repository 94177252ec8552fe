/*
 * Draws the room's slots and keeps their state in the preferences. Verify checks the content
 * first; OnStart then reads the catalogue, the unlocked choices and the applied ones, and draws
 * the room. A slot has two saved records: its applied choice and a comma-separated list of what is
 * unlocked. m_selected holds what each slot shows, and the editor changes it for a preview without
 * saving. A slot's name finds its sprites and prices through its position in SLOTS.
 */
#include "home/theme_ui.h"

#include <fmt/format.h>

#include "core/main_controller.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/platform.h"
#include "services/tracking_manager.h"

#include <algorithm>

namespace grove {
namespace {

/// An image without a sprite would be a plain rectangle.
void ShowSprite(Image& image, SpriteRef sprite) {
    image.SetSprite(sprite);
    image.SetAlpha(sprite ? 1 : 0);
}

// A name that is not in SLOTS gives SLOTS.size(), on which the callers' at() throws
// std::out_of_range.
size_t IndexOf(std::string_view slot) {
    return static_cast<size_t>(std::ranges::find(ThemeUI::SLOTS, slot) - ThemeUI::SLOTS.begin());
}

}  // namespace

GROVE_COMPONENT(ThemeUI);

void ThemeUI::Describe(Fields& fields) {
    fields.Require("m_configText", m_configText);
    fields.Require("m_decoObjects", m_decoObjects);
    fields.Require("m_spritesWall", m_spritesWall);
    fields.Require("m_spritesBed", m_spritesBed);
    fields.Require("m_spritesCurtains", m_spritesCurtains);
    fields.Require("m_spritesDeco", m_spritesDeco);
    fields.Require("m_spritesDecoLeft", m_spritesDecoLeft);
    fields.Require("m_spritesDecoRight", m_spritesDecoRight);
    fields.Require("m_spritesPaint", m_spritesPaint);

    fields.Require("m_container", m_container);
    fields.Require("m_notice", m_notice);
    fields.Require("m_control", m_control);
    fields.Require("m_panelItems", m_panelItems);
    fields.Require("m_showItemArrow", m_showItemArrow);
    fields.Require("m_panelItemsDetail", m_panelItemsDetail);
    fields.Require("m_showItemDetailArrow", m_showItemDetailArrow);
    fields.Require("m_itemsDetailContent", m_itemsDetailContent);
    fields.Require("m_buttonNothing", m_buttonNothing);
    fields.Require("m_handTutorial", m_handTutorial);
    fields.Require("m_items", m_items);
    fields.Require("m_itemsTemplate", m_itemsTemplate);

    fields.Handler("ItemOnclick", &ThemeUI::ItemOnclick);
    fields.Handler("ItemDetailOnclick", &ThemeUI::ItemDetailOnclick);
    fields.Handler("NoneOnclick", &ThemeUI::NoneOnclick);
    fields.Handler("SelectDecoOnclick", &ThemeUI::SelectDecoOnclick);
    fields.Handler("BuyDecoOnclick", &ThemeUI::BuyDecoOnclick);
    fields.Handler("GetDecoOnclick", &ThemeUI::GetDecoOnclick);
    fields.Handler("ShowItemOnclick", &ThemeUI::ShowItemOnclick);
    fields.Handler("ShowPanelDetailOnclick", &ThemeUI::ShowPanelDetailOnclick);
    fields.Handler("ExitOnclick", &ThemeUI::ExitOnclick);
}

// Refuses content on which later lookups would fail. InitDecoObject dereferences the result of
// GetDecoObject without a test, so each slot must have its object here.
void ThemeUI::Verify() {
    try {
        m_config = ThemeInfo::Parse(Assets::Read(m_configText).value_or(""));
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", m_configText, error.what()));
    }
    for (const std::string_view slot : SLOTS) {
        const auto requireChoice = [&](const std::string& choice) {
            RefuseIf(!GetSprite(SpritesOf(slot), choice), fmt::format("\"{}\" is no choice for the {}", choice, slot));
        };
        RefuseIf(!GetDecoObject(slot) || !Named(m_items, slot), fmt::format("the {} lacks its object or button", slot));
        // The wall and the bed have a default, which must exist as a sprite because it replaces a
        // stored choice that is not offered. The other slots start empty and have nothing to
        // check.
        if (!GetDecoDefault(slot).empty()) requireChoice(GetDecoDefault(slot));
        for (const DecoInfo& info : PricesOf(slot)) {
            requireChoice(info.sprite_name);
            // Zero passes, since it marks a choice that is not sold for coins.
            RefuseIf(info.price < 0, fmt::format("\"{}\" has a negative price", info.sprite_name));
        }
    }
}

void ThemeUI::OnCreate() {
    MainController::editThemeEvent.Add(this, &ThemeUI::OnShow);
    MainController::unlockThemeEvent.Add(this, &ThemeUI::OnUnlock);
    // With false, OnShow returns before it reads m_selected, which stays empty until OnStart.
    OnShow(false);
}

void ThemeUI::OnStart() {
    m_config = ThemeInfo::Parse(Assets::Read(m_configText).value_or(""));
    LoadData();
    // m_selected has to be filled before ResetDecoObjects, which walks its entries and would draw
    // nothing from an empty map.
    ResetSelectedData();
    ResetDecoObjects();
}

// "room/Rem1" gives "Rem1". Without a slash rfind returns npos, and adding 1 wraps to 0, so the
// whole name is kept. The view points into the sprite's own name, and the sprite may not be null.
std::string_view ThemeUI::ChoiceOf(SpriteRef sprite) {
    return std::string_view(sprite->name).substr(sprite->name.rfind('/') + 1);
}

// Without a match the result is an empty reference, which InitDecoObject draws as a transparent
// image.
SpriteRef ThemeUI::GetSprite(const std::vector<SpriteRef>& sprites, std::string_view choice) {
    const auto found = std::ranges::find(sprites, choice, ChoiceOf);
    return found == sprites.end() ? SpriteRef() : *found;
}

Node* ThemeUI::Named(const std::vector<Ref<Node>>& nodes, std::string_view name) {
    const auto found = std::ranges::find_if(nodes, [&](const Ref<Node>& node) { return node->name == name; });
    return found == nodes.end() ? nullptr : found->Get();
}

const std::vector<SpriteRef>& ThemeUI::SpritesOf(std::string_view slot) const {
    // The order must be that of SLOTS, here and in PricesOf: "deco-left" is at index 4 and so
    // picks m_spritesDecoLeft. ThemeInfo declares its lists in another order.
    const std::array lists = {&m_spritesWall,     &m_spritesBed,       &m_spritesCurtains, &m_spritesDeco,
                              &m_spritesDecoLeft, &m_spritesDecoRight, &m_spritesPaint};
    return *lists.at(IndexOf(slot));
}

const std::vector<DecoInfo>& ThemeUI::PricesOf(std::string_view slot) const {
    const std::array lists = {&m_config.wall,      &m_config.bed,        &m_config.curtains, &m_config.deco,
                              &m_config.deco_left, &m_config.deco_right, &m_config.paint};
    return *lists.at(IndexOf(slot));
}

// An empty default also means that the slot may stand empty; Offers relies on this.
std::string ThemeUI::GetDecoDefault(std::string_view slot) {
    return slot == ITEM_WALL ? "Tuong0" : slot == ITEM_BED ? "Giuong0" : "";
}

bool ThemeUI::Offers(std::string_view slot, std::string_view choice) const {
    return choice.empty() ? GetDecoDefault(slot).empty() : static_cast<bool>(GetSprite(SpritesOf(slot), choice));
}

// The fallback is not written back. If "theme-bed" holds a name without a sprite, this returns
// "Giuong0" and the record stays as it is until the next SaveCurrentDecoData.
std::string ThemeUI::GetCurrentDecoData(std::string_view slot) const {
    std::string choice = platform::Prefs().GetString(PREFIX_DATA + std::string(slot), GetDecoDefault(slot));
    return Offers(slot, choice) ? choice : GetDecoDefault(slot);
}

void ThemeUI::SaveCurrentDecoData(std::string_view slot, std::string_view choice) {
    platform::Prefs().SetString(PREFIX_DATA + std::string(slot), choice);
    platform::Prefs().Flush();
}

// Gives each slot an entry in m_unlocked, without which the at() calls in IsUnlocked, UnlockDeco
// and SaveData would throw.
void ThemeUI::LoadData() {
    for (const std::string_view name : SLOTS) {
        const std::string slot(name);
        // With no record yet, the slot's default counts as unlocked: "Tuong0" for the wall.
        const std::string stored = platform::Prefs().GetString(PREFIX_DATA_UNLOCK + slot, GetDecoDefault(slot));
        // Empty pieces count: they are the empty choice.
        const auto choices = Split(stored, ',');
        m_unlocked[slot].assign(choices.begin(), choices.end());
    }
}

void ThemeUI::SaveData(const std::string& slot) {
    // Written as "Rem1,Rem2" and split at the commas by LoadData, so a choice's name may not
    // contain a comma.
    platform::Prefs().SetString(PREFIX_DATA_UNLOCK + slot, fmt::to_string(fmt::join(m_unlocked.at(slot), ",")));
    platform::Prefs().Flush();
}

bool ThemeUI::IsUnlocked(const std::string& slot, std::string_view choice) const {
    const auto& choices = m_unlocked.at(slot);
    return std::ranges::find(choices, choice) != choices.end();
}

void ThemeUI::UnlockDeco(const std::string& slot, const std::string& choice) {
    // A repeated unlock ends here, so the list gets no duplicate and the unlock is not tracked
    // twice.
    if (IsUnlocked(slot, choice)) return;
    m_unlocked.at(slot).push_back(choice);
    TrackingManager::UnlockDecor();
    SaveData(slot);
}

void ThemeUI::ResetSelectedData() {
    // Overwrites any preview with the applied choice.
    for (const std::string_view slot : SLOTS) m_selected[std::string(slot)] = GetCurrentDecoData(slot);
}

void ThemeUI::ResetDecoObjects() {
    for (const auto& [slot, choice] : m_selected) InitDecoObject(slot, choice, true);
}

void ThemeUI::InitDecoObject(std::string_view slot, std::string_view choice, bool reset) {
    Node& object = *GetDecoObject(slot);
    const SpriteRef sprite = GetSprite(SpritesOf(slot), choice);
    // The curtains are two images that share one sprite, while the other slots draw on the object
    // itself.
    if (slot == ITEM_CURTAINS) {
        for (const char* name : {"curtains-left", "curtains-right"}) {
            Image& half = *object.FindChild(name)->Get<Image>();
            ShowSprite(half, sprite);
            // Without a sprite there is no size to read; the half keeps its width and is merely
            // transparent.
            if (sprite) half.SetWidth(sprite->size.x);
        }
    } else {
        Image& image = *object.Get<Image>();
        ShowSprite(image, sprite);
        if (slot != ITEM_WALL) image.FitContent();
    }

    // Preview passes false: it calls this with the object folded to height 0 and then unfolds it,
    // so the scale must stay as it is.
    if (!reset) return;
    // The tween has to end before the scale is set, or it would go on and overwrite the 1.
    Tweens::Kill(&object);
    object.SetLocalScale(1);
}

}  // namespace grove
