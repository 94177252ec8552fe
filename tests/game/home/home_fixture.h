#pragma once

#include "core/game_asset_manager.h"
#include "core/game_constant.h"
#include "core/main_model.h"
#include "game/game_fixture.h"

namespace grove {

/// The home scene, entered with whatever result a test needs.
class HomeTest : public GameTest {
protected:
    /// `setUp` is played before the launch.
    void LaunchHome(std::string_view setUp = "") {
        // A player who has not finished the tutorial is sent straight into it.
        Play("remote FORCE_PLAY_BEGIN false\npref map-level 0");
        Play(setUp);
        Play("launch\nuntil button PlayOnclick");
    }

    /// Enters the scene anew as a level does, up to the frame in which it has started.
    void ComeBack(const LevelResult& result) {
        MainModel::levelResult = result;
        const int loads = Scenes::LoadCount();
        GameAssetManager::api->OpenSceneMain();
        session.Until("the home scene", [&] { return Scenes::LoadCount() > loads; });
        session.Frame();
    }

    /// The same after winning the level with that index, up to the end of the iris.
    void Win(int level, int coinUnits, int treasureKeys = 0) {
        const int before = MainModel::totalCoin;
        MainModel::SaveMapLevel(level);
        MainModel::UpdateTotalCoin(coinUnits * GameConstant::COIN_RATIO);
        MainModel::UpdateKeyTreasure(treasureKeys);
        ComeBack({.isComplete = true,
                  .isFinish = true,
                  .mapLevel = level + 1,
                  .realMapLevel = level,
                  .oldCoin = before,
                  .coin = coinUnits,
                  .treasureKeys = treasureKeys});
        session.Until("the iris", [] { return !Scenes::FindNode("iris"); });
    }
};

}  // namespace grove
