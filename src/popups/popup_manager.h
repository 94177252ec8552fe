#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

#include <any>
#include <deque>
#include <vector>

namespace grove {

/// Shows the home screen's popups one at a time; requests that come meanwhile wait their turn. It also minds the
/// no-connection overlay and the hidden way into the level-jump panel.
class PopupManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Those that are open or still closing.
    const std::vector<PopupType>& Shown() const { return m_prev; }

    // Tapped left, right, centre, they open the level-jump panel.
    void CheatLeftOnclick() { TapCheat(0); }
    void CheatRightOnclick() { TapCheat(1); }
    void CheatCenterOnclick() { TapCheat(2); }

private:
    struct PopupData {
        PopupType pType;
        bool showAnim;
        std::any data;
    };

    void Verify() override;
    void OnCreate() override;
    void OnUpdate() override;

    void OnOpenPopup(PopupType type, bool showAnim, const std::any& data);
    void OnOpenPopupAtFrist(PopupType type, bool showAnim, const std::any& data);
    void OnClosePopup(PopupType type, bool showAnim);
    void OnShowDailyReward();

    /// Null for a type that has no popup.
    Node* PopupOf(PopupType type) const;
    void OpenPopup(const PopupData& request);
    void StartClosePopup(PopupType type, bool showAnim);
    void OnPopupClosed(PopupType type);
    /// Opens what waits in the queue once nothing is shown and no reward banner is up; with nothing waiting, brings
    /// back the main screen.
    void OpenNextInQueue();
    bool BannerShown() const;

    /// `place` is the button's place in the sequence, from 0.
    void TapCheat(int place);
    Routine DelayResetCheat();

    Ref<Node> m_store;
    Ref<Node> m_dailyReward;
    Ref<Node> m_rateUs;
    Ref<Node> m_luckySpin;
    Ref<Node> m_idleChest;
    Ref<Node> m_unlockSkin;
    Ref<Node> m_unlockCardSkin;
    Ref<Node> m_treasure;
    Ref<Node> m_shop;
    Ref<Node> m_leaderBoard;
    Ref<Node> m_noInternet;
    Ref<Node> m_cheat;
    Ref<Node> m_selectAdventure;
    Ref<Node> m_winAdventure;
    Ref<Node> m_unlockNewSkins;
    Ref<Node> m_prisonAdventure;
    Ref<Node> m_specialSkinAdventure;
    Ref<Node> m_rescueComboSkins;
    /// The home screen's reward banners. A gift pays as it closes: what comes after it waits until its coins or hearts
    /// have landed and the banner has gone, or the banner would lie over the next popup. So does one opened meanwhile.
    std::vector<Ref<Node>> m_banners;

    std::deque<PopupData> m_queue;
    std::vector<PopupType> m_prev;
    int m_cheatCounter = -1;  ///< The place of the last right tap; -1 when idle.
};

}  // namespace grove
