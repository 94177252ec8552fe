#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace grove {

class Image;

/// Deciphers the bundles at start-up and the avatars on demand, and switches between the home and level scenes.
class GameAssetManager final : public Component {
public:
    /// The first one created.
    static inline Ref<GameAssetManager> api;
    /// The three bundles are built. When one cannot be, it never comes and there is a `FatalError`.
    static inline Event<> completeEvent;

    /// "Cow_12".
    static std::string GetPrefix(PlayerType hero, int skin);

    /// Each kills every tween at once, and changes the scene a frame later.
    void OpenSceneLevel();
    void OpenSceneMain();

    /// "adventure-" or "level-".
    std::string GetModeLevel() const;
    /// The layout of that level in the chosen mode. Empty when there is none.
    Prefab GetLevel(std::string_view levelName) const;

    ModePlay GetModePlay() const { return m_modePlay; }
    void SetModePlay(ModePlay mode) { m_modePlay = mode; }

    /// Chosen on the home screen. It picks the level list; the mode a level plays in is `MainModel::mapType`.
    ModePlay m_modePlay = ModePlay::Normal;

private:
    void OnCreate() override;
    Routine OpenScene(std::string name);
};

}  // namespace grove
