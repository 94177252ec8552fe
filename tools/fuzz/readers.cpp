#include "fuzz/readers.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/library.h"
#include "pack/level_map.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "playtest/session.h"
#include "services/leaderboard/protocol.h"

namespace grove::fuzz {
namespace {

namespace fs = std::filesystem;

std::string Beside(const std::string& name) {
    return (fs::read_symlink("/proc/self/exe").parent_path() / name).string();
}

/// The game from its loading scene to a level, played from a data folder that holds the damaged file. Damage may
/// cost the player progress, but never the way into a level.
void PlayWith(const std::string& assets, const std::map<std::string, std::string>& files) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("grove-fuzz-{}", getpid());
    fs::create_directories(dir);
    for (const auto& [name, text] : files) {
        std::string contents = text;
        for (std::size_t at; (at = contents.find("$DIR")) != std::string::npos;) contents.replace(at, 4, dir.string());
        platform::ReplaceFile((dir / name).string(), contents);
    }
    {
        playtest::Session session({.dataDir = dir.string(), .assets = assets, .hz = 30});
        session.Run("video none");
        session.Run("launch");
        session.Run("wait 8");
        session.Run("go level");
    }
    fs::remove_all(dir);
}

/// The prefabs that maps are made of, from the plain bundle of the test content.
void OpenEverything(const std::string& testAssets) {
    Log::SetLevel(Log::Level::Error);
    Assets::Open(testAssets);
    Physics::LoadSettings();
    Bundle::FromResource(Bundle::EVERYTHING);
}

/// With FUZZ_VERBOSE set, says why an input was refused.
void Refused(const ContentError& error) {
    if (std::getenv("FUZZ_VERBOSE")) fmt::print(stderr, "refused: {}\n", error.what());
}

}  // namespace

const Reader* FindReader(const std::string& kind, const std::string& given) {
    static const std::string assets = given.empty() ? Beside("assets") : given;
    static const std::string testAssets = Beside("test-assets");
    static const std::map<std::string, Reader> readers{
        {"prefs", {[](const std::string& input) {
             PlayWith(assets, {{"prefs.json", input}});
         }}},
        {"settings", {[](const std::string& input) {
             PlayWith(assets, {{"settings.json", input}});
         }}},
        {"remote", {[](const std::string& input) {
             PlayWith(assets, {{"settings.json", R"({"remoteValues": "$DIR/server.json"})"}, {"server.json", input}});
         }}},
        {"leaderboard", {[](const std::string& input) {
             namespace protocol = leaderboard_protocol;
             (void)protocol::ReadUser(input);
             (void)protocol::ReadLoginReply(input);
             (void)protocol::ReadUploadReply(input);
             (void)protocol::ReadRankReply(input);
             (void)protocol::MaskUserIds(input, "someone");
         }}},
        {"bundle",
         {[](const std::string& input) {
              Log::SetLevel(Log::Level::Error);
              try {
                  const Bundle bundle = Bundle::FromBytes(input);
                  for (const Prefab& prefab : Library::All()) {
                      try {
                          (void)prefab.Plan();
                      } catch (const ContentError& error) {
                          Refused(error);
                      }
                  }
              } catch (const ContentError& error) {
                  Refused(error);
              }
          },
          [](const std::string& input) { return Bundle::Reseal(input); }}},
        {"map", {[](const std::string& input) {
             OpenEverything(testAssets);
             try {
                 const Document map = ParseJson(input);
                 Library::Add("levels/damaged", "damaged.tmj",
                              [tree = pack::MapReader().Convert(*map)] { return tree; });
                 Library::Verify(Library::Get("levels/damaged"));
             } catch (const ContentError& error) {
                 Refused(error);
             }
         }}},
    };
    const auto found = readers.find(kind);
    return found == readers.end() ? nullptr : &found->second;
}

}  // namespace grove::fuzz
