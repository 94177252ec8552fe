// The world around the game.

#include "core/game_asset_manager.h"
#include "core/level_config.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/system_controller.h"
#include "engine/engine.h"
#include "platform/desktop/desktop_remote_values.h"
#include "platform/desktop/house_ad_mediation.h"
#include "platform/platform.h"
#include "playtest/session.h"

namespace grove::playtest {
namespace {

// Guards the commands whose values have to be in place before the game starts; called first, so a
// refused command changes nothing.
void RequireNotLaunched(const Session& session) {
    if (session.IsLaunched()) throw Failure("only before the launch");
}

const Command PREF("pref", [](Session& session, Words& words) {
    RequireNotLaunched(session);
    const std::string key = words.Word();
    // The rest of the line is the value, spaces included, and it must be JSON: text needs its
    // quotes.
    if (!platform::Prefs().SetJson(key, words.Rest())) throw Failure("the value is not JSON");
});

const Command REMOTE("remote", [](Session& session, Words& words) {
    RequireNotLaunched(session);
    const std::string key = words.Word();
    if (!platform::DesktopRemoteValues::Current().Deliver(key, words.Rest())) throw Failure("the value is not JSON");
});

const Command NO_CLOUD("no-cloud", [](Session& session, Words&) {
    RequireNotLaunched(session);
    platform::DesktopRemoteValues::Current().available = false;
});

// Has no launch check, so the clock can also be moved in the middle of a game.
const Command CLOCK("clock", [](Session&, Words& words) { platform::Get().clock.Set(words.Number()); });

const Command VIDEO("video", [](Session&, Words& words) {
    using enum platform::VideoOutcome;
    const std::map<std::string, platform::VideoOutcome> outcomes{
        {"reward", Reward}, {"close", Close}, {"fail", Fail}, {"none", None}, {"player", UpToThePlayer}};
    const auto outcome = outcomes.find(words.Word());
    // Throws before anything is assigned, so an unknown word leaves the earlier outcome in force.
    if (outcome == outcomes.end()) throw Failure("expected reward, close, fail, none or player");
    platform::HouseAdMediation::Current().videoOutcome = outcome->second;
});

const Command OFFLINE("offline", [](Session&, Words&) { platform::Get().device->online = false; });
const Command ONLINE("online", [](Session&, Words&) { platform::Get().device->online = true; });

// The clock jumps while the engine is paused, so "background 3600" passes an hour without running
// a frame for it. The one frame after resuming lets the game react, and a fault there fails this
// command and not a later one.
const Command BACKGROUND("background", [](Session& session, Words& words) {
    Engine::Pause(true);
    platform::Get().clock.Advance(words.Number());
    Engine::Pause(false);
    session.Frame();
});

const Command LAUNCH("launch", [](Session& session, Words&) { session.Launch(); });

/// Launches straight into one layout. One that is on no list, a fixture, stands in for the list's second level.
const Command LEVEL("level", [](Session& session, Words& words) {
    const std::string layout = words.Word();
    const bool adventure = layout.starts_with("adventure-");
    // "level-07" gives "07". Without a dash, find returns npos, and adding 1 wraps to 0, so the
    // whole word is the name.
    const std::string name = layout.substr(layout.find('-') + 1);
    session.Launch();
    session.Until("the remote values", [] { return SystemVariable::cloudServicesReady; });

    const std::vector<std::string>& list =
        adventure ? LevelConfig::instance->adventures : LevelConfig::instance->levels;
    // A name that is not found gives the size of the list, which is tested below.
    auto index = static_cast<int>(std::ranges::find(list, name) - list.begin());
    GameAssetManager::api->SetModePlay(adventure ? ModePlay::Adventure : ModePlay::Normal);
    if (index == std::ssize(list)) {
        index = 1;
        const LevelConfig& lists = *LevelConfig::instance;
        // Maps the name that index 1 resolves to onto the wanted layout.
        RemoteConfig::testLevels[lists.GetLevelName(lists.GetRealLevelIndex(index))] = name;
    }
    (adventure ? MainModel::mapLevelAdventure : MainModel::mapLevel) = index;
    // No frame is run between the wait above and this line, so the next one finds mode, index and
    // flag all set.
    RemoteConfig::forcePlayBegin = true;

    session.Until("the level scene", [&] { return session.Scene() == "level"; });
    session.Frame();
    // Compares the full name, prefix included, with what is really running.
    if (session.Level() != layout) throw Failure("there is no such layout");
});

}  // namespace
}  // namespace grove::playtest
