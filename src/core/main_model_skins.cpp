/*
 * Keeps what each hero wears, tries on and owns, with the card counts, the store notices and the
 * videos watched for combos. ForHero picks the field that belongs to the hero, so one body serves
 * all three; where a PlayerType may be no hero, IsHero is asked first. BuySkin,
 * SetCardSkinProgress and UpdateWatchAdsSkin save at once, while the other changes stay in memory
 * until a full save, and a trial is not saved at all.
 */
#include "core/main_model.h"

#include <algorithm>

namespace grove {
namespace {

std::vector<int>& OwnedSkins(PlayerType hero) {
    return ForHero(hero, MainModel::unlockCowSkins, MainModel::unlockPigSkins, MainModel::unlockChickSkins);
}

MainModel::CardProgress& Cards(PlayerType hero) {
    return ForHero(hero, MainModel::cowCardSkinsProgress, MainModel::pigCardSkinsProgress,
                   MainModel::chickCardSkinsProgress);
}

// The iterator belongs to the hero's own list: compare it with the end of that list, and do not
// use it after an entry is added.
auto FindCards(int skin, PlayerType hero) {
    return std::ranges::find(Cards(hero), skin, &MainModel::CardProgress::value_type::first);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (!Contains(list, item)) list.push_back(item);
}

}  // namespace

int MainModel::CurrentSkin(PlayerType hero) {
    const int trial = ForHero(hero, m_trySkinCow, m_trySkinPig, m_trySkinChick);
    // A trial covers the selected skin without replacing it: with 4 selected and 9 on trial the
    // hero wears 9, and 4 again once the trial is NO_TRIAL.
    return trial >= 0 ? trial : ForHero(hero, m_currentSkinCow, m_currentSkinPig, m_currentSkinChick);
}

bool MainModel::HasDefaultSkin(PlayerType hero) {
    return IsHero(hero) && CurrentSkin(hero) == DEFAULT_SKIN;
}

bool MainModel::OwnsSkin(int skin, PlayerType hero) {
    return IsHero(hero) && Contains(OwnedSkins(hero), skin);
}

int MainModel::totalSkin() {
    return static_cast<int>(unlockCowSkins.size() + unlockPigSkins.size() + unlockChickSkins.size());
}

void MainModel::SelectSkin(int skin, PlayerType hero) {
    if (IsHero(hero)) ForHero(hero, m_currentSkinCow, m_currentSkinPig, m_currentSkinChick) = skin;
    // A trial left running would hide the skin just selected.
    TrySkin(NO_TRIAL, hero);
}

void MainModel::TrySkin(int skin, PlayerType hero) {
    if (IsHero(hero)) ForHero(hero, m_trySkinCow, m_trySkinPig, m_trySkinChick) = skin;
}

// Neither takes a price nor puts the skin on. A caller that takes the coins first has both stored
// by this one save. A skin already owned is not added again, but the save and upload still run.
void MainModel::BuySkin(int skin, PlayerType hero) {
    if (IsHero(hero)) AddOnce(OwnedSkins(hero), skin);
    SaveAllInfo();
    Upload();
}

void MainModel::BuyComboSkin(int skin) {
    AddOnce(unlockComboSkins, skin);
}

int MainModel::GetCardSkinProgress(int skin, PlayerType hero) {
    if (!IsHero(hero)) return 0;
    const auto entry = FindCards(skin, hero);
    return entry == Cards(hero).end() ? 0 : entry->second;
}

// `count` replaces the old number and is not added to it.
void MainModel::SetCardSkinProgress(int skin, int count, PlayerType hero) {
    if (IsHero(hero)) {
        if (const auto entry = FindCards(skin, hero); entry != Cards(hero).end()) {
            entry->second = count;
        } else {
            Cards(hero).emplace_back(skin, count);
        }
    }
    SaveAllInfo();
}

// Lists the skins that have a notice, not every card skin of the hero.
std::vector<int> MainModel::GetCardSkins(PlayerType hero) {
    std::vector<int> skins;
    for (const auto& [owner, skin] : m_notiCollectionCardSkin) {
        if (owner == hero) skins.push_back(skin);
    }
    return skins;
}

bool MainModel::HasNoticeCardSkin(CardNotice notice) {
    return Contains(m_notiCollectionCardSkin, notice);
}

void MainModel::UpdateNoticeCardSkin(CardNotice notice) {
    const auto [hero, skin] = notice;
    if (hero != PlayerType::Chick && !OwnsSkin(skin, hero)) AddOnce(m_notiCollectionCardSkin, notice);
}

void MainModel::RemoveNoticeCardSkin(CardNotice notice) {
    const auto found = std::ranges::find(m_notiCollectionCardSkin, notice);
    if (found != m_notiCollectionCardSkin.end()) m_notiCollectionCardSkin.erase(found);
}

bool MainModel::CheckCollectableCardSkin(PlayerType hero) {
    const auto isCollectable = [hero](const StoreSkinConfig& entry) {
        // A negative collection_card rules the skin out. With 5 needed, 4 cards are too few and 5
        // or more will do, until the skin is owned.
        return entry.collection_card >= 0 && !OwnsSkin(entry.skin, hero) &&
               GetCardSkinProgress(entry.skin, hero) >= entry.collection_card;
    };
    return std::ranges::any_of(storeConfig.SkinsOf(hero), isCollectable) || !GetCardSkins(hero).empty();
}

int MainModel::GetWatchAdsComboSkin(int skin) {
    const auto& combos = watchAdsConfig.watch_ads_combo_skins;
    const auto combo = std::ranges::find(combos, skin, &WatchAdsComboSkinConfig::skin);
    return combo == combos.end() ? 0 : combo->watch_ads;
}

bool MainModel::HasUnlockComboSkin(int skin, int totalWatchAds) {
    // `totalWatchAds` is the number needed: 3 watched of 3 unlocks, 2 of 3 does not.
    return GetWatchAdsComboSkin(skin) >= totalWatchAds;
}

// Adds to the count, unlike SetCardSkinProgress: a call with 1 and then one with 2 leave 3.
void MainModel::UpdateWatchAdsSkin(int skin, int quatity) {
    auto& combos = watchAdsConfig.watch_ads_combo_skins;
    const auto combo = std::ranges::find(combos, skin, &WatchAdsComboSkinConfig::skin);
    if (combo == combos.end()) {
        combos.push_back({skin, quatity});
    } else {
        combo->watch_ads += quatity;
    }
    SaveAllInfo();
}

}  // namespace grove
