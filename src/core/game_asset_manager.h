#pragma once

#include "core/enums.h"
#include "engine/assets/bundle.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace grove {

class Image;

/// Deciphers the bundles at start-up and the avatars on demand, and switches between the home and level scenes.
class GameAssetManager final : public Component {
public:
    /// The first one created.
    static inline Ref<GameAssetManager> api;
    /// The three bundles are built. When one cannot be, this never comes and there is a `FatalError`.
    static inline Event<> completeEvent;
    /// Progress from 0 to 1. Not raised: the bundles are built too quickly to have any worth showing.
    static inline Event<float> updateEvent;

    /// An avatar's key: "Cow_12".
    static std::string GetPrefix(PlayerType hero, int skin);

    /// Each kills every tween at once, and changes the scene a frame later.
    void OpenSceneLevel();
    void OpenSceneMain();

    /// "adventure-" or "level-".
    std::string GetModeLevel() const;
    /// The layout of that level in the chosen mode. Empty when there is none.
    Prefab GetLevel(std::string_view levelName) const;

    /// Puts the hero's picture in that skin on the image, which stays as it is when there is no such picture.
    /// One that has not been asked for before arrives on the next frame.
    void GetAvatar(int skin, Image& image, PlayerType playerType, bool nativeSize);

    ModePlay GetModePlay() const { return m_modePlay; }
    void SetModePlay(ModePlay mode) { m_modePlay = mode; }

    /// Chosen on the home screen. It picks the level list; the mode a level plays in is `MainModel::mapType`.
    ModePlay m_modePlay = ModePlay::Normal;

private:
    struct AvatarRequest {
        std::string key;
        Ref<Image> image;
        bool nativeSize = false;
    };

    void OnCreate() override;
    void OnStart() override;

    Routine ReadBundle(int framesToWait, const char* resource, std::string* bytes);
    Routine BuildBundles();
    Routine OpenScene(const Bundle* bundle);
    Routine LoadAvatars();

    // Deciphered, and held only until the bundles are built.
    std::string m_seceneMain;
    std::string m_sceneLevel;
    std::string m_levels;
    int m_loadCount = 0;

    Bundle m_bundleSceneMain;
    Bundle m_bundleSceneLevel;
    Bundle m_bundleLevel;
    std::map<std::string, SpriteRef> m_avatars;
    std::vector<AvatarRequest> m_avatarRequests;
};

}  // namespace grove
