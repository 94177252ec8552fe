#pragma once

#include "engine/scene/component.h"

#include <string>

namespace grove {

class Button;
class Label;
class PopupIdleChest;

/// The home screen's chest. It fills by the wall clock, also while the game is closed, and then opens its popup.
class IdleChestButton final : public Component {
public:
    static constexpr const char* KEY_IDLE_CHEST_START_TIME = "IDLE_CHEST_START_TIME";

    void Describe(Fields& fields) override;

    void OnClick();
    /// From now. Works while the button is hidden; stored by the next full save.
    void StartCoolDown();
    void DeleteKey();
    void UpdateCDText();
    /// "09:59", rounded toward zero. The minutes may pass 59.
    static std::string FormatTime(double seconds);

private:
    enum class State { Active, Cooldown };

    void OnBuild() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnActive();
    void OnCoolDown();
    /// The cooldown's length is read anew each time, so a remote change moves the end of a running one.
    void CountDown();

    Ref<Label> m_cdText;
    Ref<PopupIdleChest> popupIdleChest;  ///< For designers only: the popup manager opens it.
    Ref<Node> m_notice;

    State m_state = State::Cooldown;
    Ref<Button> m_button;
    double m_remainTime = 0;  ///< Seconds.
    double m_startTime = 0;   ///< Seconds since 1970.
    int m_clickCount = 0;     ///< Since the chest became ready.
};

}  // namespace grove
