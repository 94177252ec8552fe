/*
 * Covers small helpers of the core: number formatting, float comparison, layer masks, shuffling,
 * singletons, shared coroutines and the closing of popups. The first tests call plain functions,
 * while those on the ComponentHelpers fixture build nodes from JSON and run frames, because
 * creation, removal and scene changes take effect there.
 */
#include "core/coroutine_helper.h"
#include "core/float_number.h"
#include "core/game_extension.h"
#include "core/game_utils.h"
#include "core/layer_mask_utility.h"
#include "core/loader_config.h"
#include "core/scale_helper.h"
#include "engine/engine_fixture.h"
#include "platform/platform.h"

#include <set>

namespace grove {
namespace {

TEST(Helpers, CoinsAreGroupedInThePlayersLanguage) {
    const std::pair<int, const char*> amounts[] = {{0, "0"},       {999, "999"},          {1000, "1,000"},
                                                   {-100, "-100"}, {-123456, "-123,456"}, {1234567, "1,234,567"}};
    for (const auto& [coins, text] : amounts) EXPECT_EQ(GameUtils::CoinToString(coins), text);

    // The language is read at each call, so the change shows at once: the separator turns from a
    // comma into a period.
    platform::Get().locale.language = platform::Language::Vietnamese;
    EXPECT_EQ(GameUtils::CoinToString(1234567), "1.234.567");
}

TEST(Helpers, NearlyEqualIsRelativeExceptBesideZero) {
    EXPECT_TRUE(FloatNumber::NearlyEqual(1000, 1001, 0.001f));
    EXPECT_FALSE(FloatNumber::NearlyEqual(1, 1.01f, 0.001f));
    // Measured against the larger value, 0.0005 is 100 percent away from 0, so near zero the
    // tolerance has to be absolute.
    EXPECT_TRUE(FloatNumber::NearlyEqual(0, 0.0005f, 0.001f));
    // The sum of the two, 5e38, is beyond the range of float. A difference divided by that
    // infinity would be 0 and pass for equal.
    EXPECT_FALSE(FloatNumber::NearlyEqual(3e38f, 2e38f, 0.001f));
}

TEST(Helpers, LayerMasks) {
    // 0x120 has bits 5 and 8 set, and the highest one counts. An empty mask gives 31.
    EXPECT_EQ(LayerMaskUtility::GetLayerNumber({0x120}), 8);
    EXPECT_EQ(LayerMaskUtility::GetLayerNumber({}), 31);
    // Layer numbers wrap at 32, so 40 is tested as bit 8, which is 0x100.
    EXPECT_TRUE(LayerMaskUtility::IsInLayer(40, {0x100}));
    EXPECT_EQ(LayerMaskUtility::GetAllLayerMaskInspectorIndex({0x80000021}), (std::vector{0, 5, 31}));
}

TEST(Helpers, ShuffleOfFourHasTwoOutcomesChosenByTheClock) {
    std::set<std::vector<int>> outcomes;
    for (int frame = 0; frame < 100; ++frame) {
        // Moves the clock on, since shuffles at one moment would all come out alike.
        platform::Pump(1.0 / 60);
        std::vector list = {0, 1, 2, 3};
        outcomes.insert(GameExtension::Shuffle(list));
    }
    EXPECT_EQ(outcomes, (std::set<std::vector<int>>{{1, 2, 3, 0}, {3, 2, 0, 1}}));
}

class ComponentHelpers : public EngineTest {
protected:
    static void ChangeScene() {
        Library::Add("empty", "{}");
        Scenes::Load("empty");
        RunFrames(1);
    }
};

// The parent's OnCreate asks for the instance before the child's own creation step has run. That
// step must then recognise itself as the instance and not remove itself as a duplicate.
TEST_F(ComponentHelpers, ASingletonFoundBeforeItsCreationStepStaysAndASecondGoes) {
    struct EarlyReader final : Component {
        void OnCreate() override { LoaderConfig::Instance(); }
    };
    const auto config = [](int stars) {
        return fmt::format(
            R"({{"LoaderConfig": {{"adventureData": {{"adventureConfig": [{{"level": "0", "star": {}}}]}}}}}})", stars);
    };
    // Built inactive, so that EarlyReader can be added before any creation step runs.
    Node& holder = Build(R"({"active": false, "children": [)" + config(3) + "]}");
    holder.Add<EarlyReader>();
    holder.SetActive(true);
    const Ref<Node> second = Build(config(9));
    RunFrames(1);
    EXPECT_FALSE(second);

    // The kept instance also outlives the scene, and its 3 stars tell it from the second one with
    // 9.
    ChangeScene();
    ASSERT_TRUE(LoaderConfig::Instance().GetAdventureData("0"));
    EXPECT_EQ(LoaderConfig::Instance().GetAdventureData("0")->star, 3);
}

TEST_F(ComponentHelpers, AMissingSingletonIsMadeAndKept) {
    const Ref<LoaderConfig> made = LoaderConfig::Instance();
    ChangeScene();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetNode().name, "LoaderConfig");
}

// Counts once per resumption and never ends by itself, so the int must outlive the routine.
Routine CountFrames(int* frames) {
    for (;; ++*frames) co_await NextFrame();
}

TEST_F(ComponentHelpers, SharedRoutinesEndWithTheScene) {
    // The second pass shows that new routines still run after a scene change has ended the earlier
    // ones.
    for (int scene = 0; scene < 2; ++scene) {
        int frames = 0;
        const RoutineHandle routine = CoroutineHelper::NewCoroutine(CountFrames(&frames));
        RunFrames(5);
        EXPECT_GE(frames, 4);
        ChangeScene();
        EXPECT_FALSE(routine);
    }
}

TEST_F(ComponentHelpers, APopupClosesFromFullSizeAndThenHides) {
    Node& popup = Build(R"({"children": [{"name": "panel", "scale": 0.5}]})");
    ScaleHelper::ScaleClosePopup(popup);
    // The panel starts at 0.5, yet the closing sets it to 1 first.
    EXPECT_EQ(popup.Child(0).LocalScale().x, 1);
    RunSeconds(0.2);
    EXPECT_TRUE(popup.IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(popup.IsActive());
}

}  // namespace
}  // namespace grove
