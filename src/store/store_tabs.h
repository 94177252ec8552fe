#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

#include <vector>

namespace grove {

class StoreCard;
class Widget;

/// A scrolling row of cards, built anew from the catalogue each time it is shown. It stands beside its `ScrollView`.
class StoreCardTab : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void MakeCards() = 0;
    virtual bool ShowsSkinsOf(PlayerType hero) const = 0;
    virtual bool CanHighlight(const StoreCard& /*card*/) const { return true; }

    /// Appends a card of `m_item` for each entry.
    template <class Card, class Entries>
    void MakeCardsFor(const Entries& entries);

    Ref<Widget> m_content;
    std::vector<Ref<StoreCard>> m_skinItems;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateStoreSkin(int skin, PlayerType hero);
    void OnSelectStoreSkin(Component* item);
    Routine AddAdTile();

    Prefab m_item;
    Prefab m_itemAd;
    Ref<StoreCard> m_currentSelect;
};

class StoreHeroTab : public StoreCardTab {
public:
    /// Null when no card shows that skin.
    Widget* FindIdItem(int skin) const;
    /// Scrolls that card to the start of the view, as far as the list's end allows. Does nothing without a card.
    void SnapTo(const Widget* target);

protected:
    explicit StoreHeroTab(PlayerType hero) : m_hero(hero) {}

private:
    void MakeCards() override;
    bool ShowsSkinsOf(PlayerType hero) const override { return hero == m_hero; }

    PlayerType m_hero;
};

class StoreTabCowSkins final : public StoreHeroTab {
public:
    StoreTabCowSkins() : StoreHeroTab(PlayerType::Cow) {}
};

class StoreTabPigSkins final : public StoreHeroTab {
public:
    StoreTabPigSkins() : StoreHeroTab(PlayerType::Pig) {}
};

class StoreTabChickSkins final : public StoreHeroTab {
public:
    StoreTabChickSkins() : StoreHeroTab(PlayerType::Chick) {}

private:
    bool CanHighlight(const StoreCard& card) const override;
};

class StoreTabComboSkins final : public StoreCardTab {
    void MakeCards() override;
    bool ShowsSkinsOf(PlayerType) const override { return true; }
};

/// The tab that gives coins for a video.
class TabStorePackages final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnclickAds();
};

}  // namespace grove
