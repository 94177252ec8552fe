#pragma once

#include "core/enums.h"
#include "core/records.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace grove {

class CountingLabel;
class Image;
class Iris;
class Label;
class Layout;
class Rig;
class Toast;
class Widget;

/// The controller of the home scene: it shows how the last level went, opens the popups that the level has earned,
/// keeps the counters and buttons, and leads into the next level.
class MainScene final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayOnclick();
    void EditThemeOnclick();
    void X2LevelRewardOnclick();
    void X2FreeLevelRewardOnclick();
    void ShopOnclick();
    void BuyCoinInShopOnclick();
    void DailyRewardOnclick();
    void LuckySpinOnclick();
    void SelectAdventureOnclick();
    void RankOnclick();
    void HeartAdsOnclick();
    void CoinAdsOnclick();
    void SkipLevelOnclick();

private:
    static bool InAdventure();

    // Coming and going (main_scene.cpp)

    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void InitUI();
    void InitNoti();

    Routine SceneIn();
    void OnSceneOpened();
    void SceneOut();
    void OnPlayMode();
    void OnPlayAdventure(AdModeAdventure ads);
    Routine IDelayLoadScene(AdModeAdventure ads);
    void OnOpenPopup(PopupType, bool, const std::any&);
    void OnShow();
    /// The player is at the level that introduces the room editor, and has not seen it in this visit.
    bool IsDecorDue() const;

    // The last level's result (main_scene_result.cpp)

    void OnUpdateLevelResult(std::optional<LevelResult> result);
    void DefaultUIMainScene(int level);
    void ShowLevelFail();
    void ShowLevelComplete(LevelResult result);
    /// Whether any popup is on its way.
    bool SchedulePopups(const LevelResult& result);
    void ShowEffectWin(const LevelResult& result);
    void OnResetUi();

    Routine ScheduleShowInAppReview();
    Routine ScheduleShowSelectAdventure();
    Routine ScheduleShowDecor();
    Routine SchedulePlaySoundBG(float seconds);
    Routine ScheduleShowNoThanks();

    // The progress strip, the free spin and the mascots (main_scene_menu.cpp)

    Routine IDelayInitBossInfo(int mapLevel);
    void InitBossInfo(int mapLevel);
    void OnUpdateSpin();
    Routine ScheduleLuckySpin();
    void OnUpdateNoti();
    Rig& CharacterOf(PlayerType hero) const;
    void OnChangeSkin(PlayerType hero);
    void OnTrySkin(int skin);
    void OnUpdateHandleSelectAdventure(bool active);

    // The counters and what flies to them (main_scene_counters.cpp)

    void OnUpdateCoin(int coins);
    void OnUpdateHeart(int total, std::optional<Vec2> itemPos = std::nullopt);
    void OnUpdateKey();
    void OnNotice(const std::string& message);
    /// `count` is in coin units.
    Routine CreateCompleteCoin(int count);
    Routine CoinMoveFinish(int coin);
    void OnBonusCoin(int coin);
    Routine BonusCoin(int coin);
    void OnBonusHeart(int heart);
    Routine BonusHeart(int heart);
    /// What one flying picture does at its counter: it brings that to `amount`. Flights overlap, and coins may be spent
    /// meanwhile, so the very last picture brings it to the true balance instead.
    Callback<> CoinLanding(int amount);
    Callback<> HeartLanding(int amount);

    Ref<Iris> m_maskObject;
    Ref<Node> m_lockInput;
    Ref<Node> m_mainPanel;  ///< Hidden under popups and the room editor.
    Ref<CountingLabel> m_textCoin;
    Ref<Label> m_textHeart;
    Ref<Rig> m_characterCow;
    Ref<Rig> m_characterPig;
    Ref<Rig> m_characterChick;
    Ref<Node> m_objComplete;
    Ref<Node> m_objFail;
    Ref<Node> m_buttonPlay;
    Ref<Node> m_coinCompletePos;        ///< Where the level's coins burst from,
    Ref<Widget> m_coinCompleteHolder;   ///< the area that they scatter over,
    Ref<Node> m_coinCompleteFinishPos;  ///< and where all coins fly to.
    Ref<Label> m_textLevel;
    Ref<Label> m_textTimeLuckySpin;
    Ref<Layout> m_levelProgress;
    Ref<Toast> m_noVideoAds;
    Ref<Node> m_bonusHeart;
    Ref<Node> m_bonusCoin;
    Ref<Node> m_layerEffect;
    Ref<Node> m_effectWin;
    Ref<Node> m_objectKeys;
    std::vector<SpriteRef> m_spriteKeys;  ///< Held, empty.
    Ref<Node> m_buttonDecor;
    std::vector<SpriteRef> m_spriteLevels;  ///< Past, current, coming.
    Ref<Node> m_buttonSelectAdventure;
    Ref<Node> m_handleTutorialAdventure;
    Ref<Node> m_buttonStore;
    Ref<Node> m_offlineGift;

    Ref<Node> m_notiStore;
    bool m_stop = false;       ///< A level is being started.
    bool m_showDecor = false;  ///< The room editor has been offered in this visit, or needs no offer.
    std::vector<Ref<Image>> m_coins;
    int m_coinsInFlight = 0;
    int m_heartsInFlight = 0;
    RoutineHandle m_nothankTimer;
    RoutineHandle m_spinCountdown;
    std::optional<LevelResult> m_levelResult;  ///< Of a normal level. Kept until the win effect has been shown.
};

}  // namespace grove
