#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "home/theme_info.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace grove {

class Button;
class Widget;

/// The home screen's room and its editor. Each slot shows one choice, which is a sprite's name without its sheet, or
/// the empty text for none.
class ThemeUI final : public Component {
public:
    static constexpr std::string_view ITEM_WALL = "wall";
    static constexpr std::string_view ITEM_BED = "bed";
    static constexpr std::string_view ITEM_CURTAINS = "curtains";
    static constexpr std::string_view ITEM_DECO = "deco";
    static constexpr std::string_view ITEM_DECO_LEFT = "deco-left";
    static constexpr std::string_view ITEM_DECO_RIGHT = "deco-right";
    static constexpr std::string_view ITEM_PAINT = "paint";
    static constexpr std::array SLOTS = {ITEM_WALL,      ITEM_BED,        ITEM_CURTAINS, ITEM_DECO,
                                         ITEM_DECO_LEFT, ITEM_DECO_RIGHT, ITEM_PAINT};

    static std::string GetDecoDefault(std::string_view slot);
    /// The applied choice. One that the slot does not offer, as a damaged or outdated save may hold, reads as the
    /// slot's default.
    std::string GetCurrentDecoData(std::string_view slot) const;

    void Describe(Fields& fields) override;

    void ItemOnclick(Button& item);
    void ItemDetailOnclick(Button& entry);
    void NoneOnclick();
    void SelectDecoOnclick();
    void BuyDecoOnclick();
    void GetDecoOnclick();
    void ShowItemOnclick();
    void ShowPanelDetailOnclick();
    void ExitOnclick();

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static constexpr const char* PREFIX_DATA = "theme-";
    static constexpr const char* PREFIX_DATA_UNLOCK = "theme-unlock-";

    // The room and what is saved of it (theme_ui.cpp)

    static std::string_view ChoiceOf(SpriteRef sprite);
    static SpriteRef GetSprite(const std::vector<SpriteRef>& sprites, std::string_view choice);
    static Node* Named(const std::vector<Ref<Node>>& nodes, std::string_view name);
    static void SaveCurrentDecoData(std::string_view slot, std::string_view choice);

    void Verify() override;
    void OnCreate() override;
    void OnStart() override;

    const std::vector<SpriteRef>& SpritesOf(std::string_view slot) const;
    const std::vector<DecoInfo>& PricesOf(std::string_view slot) const;
    /// One of its sprites, or none where the slot may stand empty.
    bool Offers(std::string_view slot, std::string_view choice) const;
    Node* GetDecoObject(std::string_view slot) const { return Named(m_decoObjects, slot); }
    void LoadData();
    void SaveData(const std::string& slot);
    bool IsUnlocked(const std::string& slot, std::string_view choice) const;
    void UnlockDeco(const std::string& slot, const std::string& choice);
    void ResetSelectedData();
    void ResetDecoObjects();
    /// `reset` also ends whatever the slot's object was doing.
    void InitDecoObject(std::string_view slot, std::string_view choice, bool reset);

    // The editor (theme_ui_editor.cpp)

    void OnShow(bool show);
    void OnUnlock();
    Routine DelayStart();
    Routine DelayExit();
    void ShowItemPanel(bool show);
    void ShowDetailPanel(bool show);

    const std::string& CurrentSlot() const { return m_currentItem->name; }
    /// The catalogue's entry for what the current slot previews, if it has one.
    const DecoInfo* PreviewedInfo() const;
    void Preview(const std::string& choice);
    void BuildChoices();
    void RefreshChecks();
    void RefreshItems();
    void RefreshNotices();
    void HideItemNotices();
    void RefreshControl();

    std::string m_configText;  ///< The catalogue's resource.
    /// One for each slot, named after it. An empty slot shows nothing.
    std::vector<Ref<Node>> m_decoObjects;
    std::vector<SpriteRef> m_spritesWall;
    std::vector<SpriteRef> m_spritesBed;
    std::vector<SpriteRef> m_spritesCurtains;
    std::vector<SpriteRef> m_spritesDeco;
    std::vector<SpriteRef> m_spritesDecoLeft;
    std::vector<SpriteRef> m_spritesDecoRight;
    std::vector<SpriteRef> m_spritesPaint;

    Ref<Node> m_container;
    Ref<Node> m_notice;  ///< Shown while any slot previews something that is not applied.
    Ref<Node> m_control;
    Ref<Widget> m_panelItems;  ///< Laid out hidden, like the next panel; each shows at offset 0.
    Ref<Node> m_showItemArrow;
    Ref<Widget> m_panelItemsDetail;
    Ref<Node> m_showItemDetailArrow;
    Ref<Node> m_itemsDetailContent;
    Ref<Node> m_buttonNothing;
    Ref<Node> m_handTutorial;
    std::vector<Ref<Node>> m_items;
    std::vector<Ref<Node>> m_itemsTemplate;

    ThemeInfo m_config;
    ByName<std::vector<std::string>> m_unlocked;
    ByName<std::string> m_selected;  ///< What each slot shows: applied, or only previewed.

    bool m_isShowPanelItems = false;
    bool m_isShowPanelDetail = false;
    Tween m_tweenItems;
    Tween m_tweenItemsDetail;
    RoutineHandle m_exit;
    Ref<Node> m_currentItem;                 ///< The button of the slot being edited.
    ByName<Ref<Node>> m_currentItemsDetail;  ///< Each listed choice's check mark.
    std::vector<DecoInfo> m_decoInfoSelected;
};

}  // namespace grove
