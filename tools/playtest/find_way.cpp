// Finding the way through whatever is on screen, by taps alone.

#include "core/main_model.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "playtest/session.h"
#include "popups/popup_manager.h"

namespace grove::playtest {
namespace {

constexpr double LOOK_SECONDS = 0.3;
constexpr double LONGEST_SEARCH = 120;

/// The first of these that can be tapped is tapped. None needs a video or costs anything.
constexpr std::string_view WAYS_OUT[] = {
    // Leaving and declining
    "CloseVideoOnclick", "HomeOnclick", "NoThanksOnclick", "OnNoThankClick", "CloseTutorialOnclick", "CloseOnclick",
    "CloseOnlick", "BackOnclick", "ExitOnclick", "GotOnclick", "HomeAdventureOnclick", "NextLevelOnClick",
    // What cannot be declined
    "ClaimCardSkin", "ClaimOnclick", "ItemOnclick", "SpinOnclick", "GetLuckyRewardOnclick", "NextOnclick",
    "X2FreeLevelRewardOnclick",
    // In a level
    "ShowPanelPauseOnclick", "TabToJumpModeRunOnclick", "TapStartFlappyChickOnclick"};

bool CanTap(const std::vector<Ui::TapTarget>& targets, std::string_view handler) {
    return std::ranges::find(targets, handler, &Ui::TapTarget::handler) != targets.end();
}

/// The adventure menu's level buttons have a `PlayOnclick` too.
bool IsAtPlayButton() {
    const auto* popups = Scenes::Find<PopupManager>();
    return popups && popups->Shown().empty() && CanTap(Ui::TapTargets(), "PlayOnclick");
}

/// Nothing leads out of the tutorial but winning it.
bool IsInTutorial(const Session& session) {
    return session.IsPlaying() && Time::Scale() > 0 && MainModel::IsNormal() && MainModel::mapLevel == 0;
}

void TapWaysOut(Session& session, const std::function<bool()>& arrived) {
    for (double spent = 0; !arrived(); spent += LOOK_SECONDS) {
        if (spent > LONGEST_SEARCH) {
            throw Failure("no way on from {} {}: popups {}, buttons {}, texts {}", session.Scene(), session.Level(),
                          session.Run("state popups"), session.Run("state buttons"), session.Run("state texts"));
        }
        const auto targets = Ui::TapTargets();
        const auto* way = std::ranges::find_if(WAYS_OUT, [&](auto handler) { return CanTap(targets, handler); });
        if (way != std::end(WAYS_OUT)) session.Run(fmt::format("tap {}", *way));
        session.Wait(LOOK_SECONDS);
    }
}

const Command GO_HOME("go home", [](Session& session, Words&) { TapWaysOut(session, IsAtPlayButton); });

/// By way of the home screen, so that a level that has stopped answering does not pass for one.
const Command GO_LEVEL("go level", [](Session& session, Words&) {
    TapWaysOut(session, [&] { return IsAtPlayButton() || IsInTutorial(session); });
    if (IsAtPlayButton()) session.Run("tap PlayOnclick");
    session.Run("until playing");
    if (Time::Scale() == 0) throw Failure("the level stands still");
});

}  // namespace
}  // namespace grove::playtest
