#pragma once

#include "core/enums.h"
#include "engine/ui/scroll_view.h"

#include <vector>

namespace grove {

class DragUnlockNewSkin;
class Particles;
class UnlockItem;

struct UnlockConfig {
    PlayerType player = PlayerType::Cow;
    int skin = 0;
};

/// Shows newly unlocked skins as a grid of tiles that flip open one by one, and scrolls along with them.
class PopupUnlockNewSkin final : public Component {
public:
    /// The player has taken over the scrolling.
    static inline Event<bool> onDragScrollView;

    void Describe(Fields& fields) override;

    std::vector<UnlockConfig> m_config;  ///< Fill it before the first opening: the grid is built only once.
    bool stop = false;                   ///< Every tile has been started.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDragScrollView(bool drag) { m_dragScroll = drag; }
    Routine IEWaitScrollView();
    Routine IEWaitEffects();
    Routine IEWaitAnimation();
    void ScrollContent();
    void CloseOnclick();

    Prefab m_item;
    Ref<Widget> m_content;
    Ref<DragUnlockNewSkin> m_scrollRect;
    std::vector<Ref<Particles>> m_particleSystems;

    std::vector<Ref<UnlockItem>> m_unlockItems;
    int m_index = 0;  ///< Tiles that have finished their flip.
    bool m_dragScroll = false;
};

/// The popup's scroll view, which reports a drag while tiles are still being started.
class DragUnlockNewSkin final : public ScrollView {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<PopupUnlockNewSkin> m_popupNewSkin;
};

/// Plays the effect on its node again and again, until the popup has started its last tile.
class StopParticle final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<PopupUnlockNewSkin> m_unlockNewSkins;
    Ref<Particles> m_particle;
};

}  // namespace grove
