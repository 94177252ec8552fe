/*
 * Reads three enciphered bundles at start-up, builds them in turn and then raises the completion
 * event. Three staggered reads share a counter, and the last to succeed starts the build. Opening
 * a scene or finding a level draws on the built bundles, so both belong after that event. Avatars
 * take a separate path: requests gather in a list, are loaded a frame later and stay cached. A
 * bundle that fails counts as essential, while a failed avatar is only logged.
 */
#include "core/game_asset_manager.h"

#include "core/game_constant.h"
#include "core/game_utils.h"
#include "core/launch.h"
#include "engine/assets/assets.h"
#include "engine/assets/png.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace grove {
namespace {

constexpr const char* SCENE_MAIN_BUNDLE = "bundles/scene-main";
constexpr const char* SCENE_LEVEL_BUNDLE = "bundles/scene-level";
constexpr const char* LEVELS_BUNDLE = "bundles/levels";
// Must equal the number of reads that OnStart begins. A higher value would keep the build from
// starting, a lower one would start it before the last bytes are in.
constexpr int BUNDLE_COUNT = 3;

GameUtils::Bytes ReadEnciphered(std::string_view resource) {
    const std::optional<std::string> bytes = Assets::Read(resource);
    if (!bytes) throw ContentError("the file is missing");
    return GameUtils::Decrypt(platform::crypto::BytesOf(*bytes), GameConstant::ENCRYPT_KEY);
}

/// Lets go of the bytes.
bool Build(Bundle& bundle, std::string& bytes, const char* resource) {
    // The temporary takes the buffer out of the member, which therefore keeps no second copy of
    // the bundle.
    return TryEssential(resource, [&] { bundle = Bundle::FromBytes(std::string(std::move(bytes))); });
}

// An absent picture gives an empty sprite without a word; a damaged or unreadable one gives the
// same, but is logged.
SpriteRef LoadAvatar(const std::string& key) {
    const std::string resource = fmt::format("avatars/{}.png", key);
    if (!Assets::Exists(resource)) return {};
    try {
        // Reading it would end the game, which can do without a picture.
        if (!Assets::IsIntact(resource)) throw ContentError("the file is damaged or missing");
        const Bitmap picture = DecodePng(ReadEnciphered(resource));
        const Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
        // Half the size is the middle of the picture: 64 by 32 gives (32, 16).
        return Atlas::AddSprite(key, picture, size / 2);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", Assets::Path(resource), error.what());
        return {};
    }
}

void ShowAvatar(Image& image, SpriteRef avatar, bool nativeSize) {
    if (!avatar) return;
    image.SetSprite(avatar);
    if (nativeSize) image.FitContent();
}

}  // namespace

GROVE_COMPONENT(GameAssetManager);

std::string GameAssetManager::GetPrefix(PlayerType hero, int skin) {
    // A value outside the three heroes gives the bare number, so skin 12 becomes "12".
    return IsHero(hero) ? fmt::format("{}_{}", NameOf(hero), skin) : std::to_string(skin);
}

void GameAssetManager::OnCreate() {
    if (!api) api = this;
    GetNode().KeepAcrossScenes();
}

void GameAssetManager::OnStart() {
    m_loadCount = 0;
    StartRoutine(ReadBundle(1, SCENE_MAIN_BUNDLE, &m_seceneMain));
    StartRoutine(ReadBundle(2, SCENE_LEVEL_BUNDLE, &m_sceneLevel));
    StartRoutine(ReadBundle(3, LEVELS_BUNDLE, &m_levels));
}

Routine GameAssetManager::ReadBundle(int framesToWait, const char* resource, std::string* bytes) {
    co_await Frames(framesToWait);
    const bool read = TryEssential(resource, [&] {
        const GameUtils::Bytes plain = ReadEnciphered(resource);
        bytes->assign(plain.begin(), plain.end());
    });
    // A failed read does not count, so the total stays short and nothing is built.
    if (read && ++m_loadCount == BUNDLE_COUNT) StartRoutine(BuildBundles());
}

Routine GameAssetManager::BuildBundles() {
    // One a frame, so that the loading screen keeps moving.
    co_await NextFrame();
    // The first bundle that fails ends the routine, so completeEvent is raised only after all
    // three are built.
    if (!Build(m_bundleSceneMain, m_seceneMain, SCENE_MAIN_BUNDLE)) co_return;
    co_await NextFrame();
    if (!Build(m_bundleSceneLevel, m_sceneLevel, SCENE_LEVEL_BUNDLE)) co_return;
    co_await NextFrame();
    if (Build(m_bundleLevel, m_levels, LEVELS_BUNDLE)) completeEvent.Raise();
}

void GameAssetManager::OpenSceneLevel() {
    StartRoutine(OpenScene(&m_bundleSceneLevel));
}

void GameAssetManager::OpenSceneMain() {
    StartRoutine(OpenScene(&m_bundleSceneMain));
}

Routine GameAssetManager::OpenScene(const Bundle* bundle) {
    Tweens::KillAll();
    co_await NextFrame();
    // A bundle that lists no scene leaves the current one in place; otherwise its first scene is
    // opened.
    if (!bundle->SceneNames().empty()) Scenes::Load(bundle->SceneNames().front());
}

std::string GameAssetManager::GetModeLevel() const {
    // FlappyChick shares the "level-" prefix with Normal.
    return m_modePlay == ModePlay::Adventure ? "adventure-" : "level-";
}

Prefab GameAssetManager::GetLevel(std::string_view levelName) const {
    const std::string name = GetModeLevel().append(levelName);
    // The bundle is asked first, so a prefab of the same name from elsewhere is not taken. In
    // Adventure mode "7" looks for "adventure-7".
    return m_bundleLevel.Holds(name) ? Library::Find(name) : Prefab();
}

void GameAssetManager::GetAvatar(int skin, Image& image, PlayerType playerType, bool nativeSize) {
    // A picture that is still on its way must not replace this one.
    std::erase_if(m_avatarRequests, [&](const AvatarRequest& earlier) { return earlier.image.Get() == &image; });

    std::string key = GetPrefix(playerType, skin);
    if (const auto cached = m_avatars.find(key); cached != m_avatars.end()) {
        ShowAvatar(image, cached->second, nativeSize);
        return;
    }
    m_avatarRequests.push_back({std::move(key), image, nativeSize});
    StartRoutine(LoadAvatars());
}

Routine GameAssetManager::LoadAvatars() {
    co_await NextFrame();
    // Several requests in one frame start several routines. The first takes the whole list, and
    // the others find it empty.
    for (const auto& [key, image, nativeSize] : std::exchange(m_avatarRequests, {})) {
        // A failed load stays in the map as an empty sprite, so that picture is not tried again.
        const auto [cached, isNew] = m_avatars.try_emplace(key);
        if (isNew) cached->second = LoadAvatar(key);
        // The image may have gone during the wait; its picture is cached all the same.
        if (image) ShowAvatar(*image, cached->second, nativeSize);
    }
}

}  // namespace grove
