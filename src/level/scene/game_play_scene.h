#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

class CountingLabel;
class Image;
class Iris;
class Label;
class ObjectWolf;
class PanelRivive;
class PanelStory;
class Player;
class Rig;
class Slider;
class Toast;
class Widget;

/// Runs the level scene from its canvas: starts the level, opens and closes the iris, keeps the HUD and opens the
/// panels. It only shows what the hubs have already changed. Each concern has a source file of its own.
class GamePlayScene final : public Component {
public:
    /// The HUD's door key, from which a used key flies to its door.
    static inline Ref<Node> keyTarget;

    void Describe(Fields& fields) override;

private:
    using ItemPos = std::optional<Vec2>;

    // Opening, reviving and leaving (game_play_scene.cpp)

    /// Last, because it builds the level in its start step.
    int StartOrder() const override { return 10; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppQuit() override;
    void OnReady() { ShowMask(); }
    void ShowMask();
    void SceneIn();
    void InitUI();
    void BeginPlay();
    void PlayMusicGame();
    void ShowBannerFullInGame();
    void CheckConnection();
    void OnShowRevive(int seconds);
    void OnBuffHeart(Vec2 savePoint);
    void OnShowHome(QuitGameReason reason) { SceneOut(reason); }
    void SceneOut(QuitGameReason reason);

    Ref<Iris> m_maskObject;
    Ref<Node> m_popupNoInternet;
    Ref<Node> m_player;  ///< The hero whom the iris follows while it opens.
    bool m_ready = false;
    bool m_closing = false;

    // Stars, health, keys, hearts and messages (game_play_scene_hud.cpp)

    void DescribeHud(Fields& fields);
    void CreateHud();
    void Verify() override;
    void InitUI(int stars);
    void OnUpdatePoint(int remaining, ItemPos position, int direction);
    void UpdatePointProgres(int remaining);
    void OnStarAdventure(int stars, ItemPos position, int direction);
    void UpdatePointStarAdventure(int stars);
    void OnUpdateHealth(float fraction);
    void OnActiveKey(int keys);
    void ActiveKey();
    void ShowDoorKeys();
    void OnUpdateTreasureKey(int total, ItemPos position, int direction);
    Routine IEDelayTreasureKey();
    void OnUpdateHeart(int total, ItemPos position);
    void OnBonusHeartIngame(int hearts, ItemPos position);
    Routine IBonusHeartInGame(int hearts, Vec2 from);
    Image& FlyingHeart() const;
    void OnNoVideoAds(const std::string& message);
    void OnLevelGuide(const std::string& message);
    Routine ScheduleGuide(std::string message);

    Ref<Label> m_textLevel;
    Ref<Label> m_textPoint;
    Ref<Slider> m_sliderPoint;
    Ref<Image> m_pointTarget;
    Ref<Node> m_starInAdventure;
    Ref<Image> m_pointStarInAdventure;  ///< The hidden star that flies in an adventure.
    Ref<Image> m_healthProgress;
    Ref<Node> m_keyTarget;
    Ref<Label> m_textKey;
    Ref<Rig> m_effectKey;
    Ref<Node> m_objectTreasureKeys;
    std::vector<SpriteRef> m_spriteKeys;  ///< A key, then an empty slot.
    Ref<Label> m_textHeart;
    Ref<Node> m_avatar;
    Ref<Node> m_layerEffect;  ///< Holds the flying copies.
    Ref<Toast> m_noVideoAds;
    Ref<Label> m_textGuide;
    bool m_bossLevel = false;        ///< The star bar counts down.
    float m_guideRiseInChase = 440;  ///< Canvas units: a chase's heroes stand where the guide usually is.
    int m_maxPoint = 0;
    int m_keyQuantity = 0;
    RoutineHandle m_hidingTreasureKeys;

    // The coin board (game_play_scene_coins.cpp)

    void DescribeCoins(Fields& fields);
    void CreateCoins();
    void UpdateIconCoin();
    void OnUpdateCoinInGame(int coins);
    void OnScaleCoins(int coins);
    void OnActiveX2Coins(Vec2 position);
    Routine IEShowEffectCoinsX2();
    void OnBonusCoinIngame(int coins, ItemPos position);
    Routine IBonusCoinInGame(int coins, ItemPos position);
    void OnBonusCoin(int coins);
    Routine BonusCoin(int coins);

    Ref<Node> m_boardCoins;
    Ref<CountingLabel> m_textCoinInGame;
    Ref<Node> m_effectCoin;  ///< The shine behind the icon.
    Ref<Node> m_bonusCoin;
    Ref<Node> m_coinCompleteFinishPos;
    Ref<Node> m_iconCoin;  ///< The one that pulses; none while the double coin is on its way.
    Tween m_textCoinSequence;
    Tween m_boardCoinSequence;

    // Buttons and panels (game_play_scene_panels.cpp)

    void DescribePanels(Fields& fields);
    void CreatePanels();
    void ShowPanelPauseOnclick();
    void RestartOnclick();
    void SkipLevelOnclick();
    void OnShowSkipLevel(bool active);
    void OnShowStory(const std::vector<StoryInfo>& pages);
    void OnShowPanelLuckyReward(bool active);

    Ref<Node> m_panelPause;
    Ref<PanelRivive> m_panelRivive;
    Ref<PanelStory> m_panelStory;
    Ref<Node> m_panelLuckyReward;
    Ref<Node> m_buttonSkipLevel;
    float m_startXButtonSkipLevel = 0;  ///< Where it hides.

    // The overlays of the chase and the flight (game_play_scene_modes.cpp)

    void DescribeModes(Fields& fields);
    void CreateModes();
    void LoadModePlay(Player& hero);
    void OnUpdateUIProgress();
    void OnUpdateProgressModeAdventure(float progress);
    /// `trigger` names the veil's child that takes the tap.
    void ShowVeil(const char* trigger);
    /// False when the run cannot start now.
    bool LiftVeil();
    void StartRunByKey();
    bool IsRunUnderWay(PlayerType runner) const;
    Routine CountDown();
    void StopCountDown();

    void OnModeAdventure();
    Routine IStartModeAdventure();
    void PrepareChase();
    void TabToJumpModeRunOnclick();
    void OnPauseModeAdventure();
    void OnResumeModeAdventure();
    Routine ICountDownStartModeAdventure();

    void OnInitUIModeFlappyChick();
    Routine IWaitBeginModeFlappyChick();
    float FlappyBarX(const Player& hero) const;
    void TapStartFlappyChickOnclick();
    void OnResumeModeFlappyChick();
    Routine IResumeModeFlappyChick();
    void OnShowTapSlowMotion(bool show);

    Ref<Node> m_objectPoint;
    Ref<Node> m_pointKeyInAdventure;
    Ref<Widget> m_objectProgressAdventure;
    Ref<Widget> m_avatarChickPigWolfAdventure;
    Ref<Node> m_objectProgressFlappyChick;
    Ref<Widget> m_avatarChickFlappyChick;
    Ref<Image> m_objectTabToJump;
    Ref<Node> m_objectCountDown;
    Ref<Node> m_objectTutJump;
    Ref<ObjectWolf> m_wolf;
    Ref<Player> m_targetChick;
    Ref<Widget> m_avatarCow;
    float m_distanceTarget = 0;       ///< The length of the course.
    float m_rangeDistanceTarget = 0;  ///< Chase: canvas units of bar for a unit of course. Flight: the starting x.
    float m_distancePig = 0;          ///< The avatar's first place on the chase's bar, as a length of course.
    float m_maxAnchorProgress = 0;    ///< The length of the flight's bar.
    bool m_running = false;           ///< From the first tap, or a revive, until the win.
    RoutineHandle m_countDown;
};

}  // namespace grove
