#include <fmt/format.h>

#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/ui/flourish.h"
#include "engine/ui/label.h"
#include "level/game_controller.h"
#include "level/input_controller.h"

namespace grove {

/// The level's time limit. Running out of time is a death like any other.
class Timer final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("m_plate", m_plate);
        fields.Require("textTime", textTime);
        fields.Require("animator", animator);
        fields.Require("warningAnimator", warningAnimator);
        fields.Add("textColor", textColor);
    }

private:
    static constexpr float WARNING_SECONDS = 10;
    static constexpr float START_DELAY = 2;

    void OnCreate() override {
        GameController::displayTimerEvent.Add(this, &Timer::OnDisplayTimer);
        GameController::stopTimerEvent.Add(this, &Timer::OnStopTimer);
        GameController::startTimerEvent.Add(this, &Timer::OnStartTimer);
        GameController::onShowLuckyRewardEvent.Add(this, [this](bool shown) { m_held = shown; });
    }

    void OnStart() override {
        times = timer = static_cast<float>(RemoteConfig::timeLevel);
        CalculateTime();
    }

    void OnUpdate() override {
        if (!isDisplay || m_held) return;
        if (isCounting) {
            timer -= Time::Delta();
            CalculateTime();
        }
        if (timer < WARNING_SECONDS && !playAnimation) {
            playAnimation = true;
            Warn(true);
            textTime->SetColor({1, 0, 0});
        }
        if (isCounting && timer <= 0) RunOut();
    }

    void RunOut() {
        GameController::UpdateHealth(-MainModel::health, InputController::instance->GetPlayerType());
        timer = times;
        playAnimation = false;
        OnStopTimer();
    }

    void CalculateTime() {
        const int left = std::max(static_cast<int>(timer), 0);
        const int minutes = left / 60;
        const int seconds = left % 60;
        textTime->SetText(fmt::format("{}:{:02}", minutes, seconds));
    }

    void Warn(bool on) {
        animator->SetEnabled(on);
        warningAnimator->SetEnabled(on);
    }

    void OnDisplayTimer() {
        isDisplay = true;
        m_plate->SetActive(true);
        textTime->SetColor(textColor);
    }

    void OnStopTimer() {
        // A start that is still pending would have the clock run on over a dead hero.
        StopAllRoutines();
        isCounting = false;
        Warn(false);
    }

    void OnStartTimer() { StartRoutine(IStartDelay()); }

    // Every revive starts the clock, but a level without a time limit keeps it out of sight.
    Routine IStartDelay() {
        co_await Seconds(START_DELAY);
        CalculateTime();
        textTime->SetColor(textColor);
        isCounting = true;
        Warn(playAnimation);
    }

    Ref<Node> m_plate;  ///< Hidden in a level without a time limit.
    Ref<Label> textTime;
    Ref<Flourish> animator;         ///< Pulses the time.
    Ref<Flourish> warningAnimator;  ///< Rings the clock beside it.
    Color textColor;

    float times = 0;  ///< The level's full time, in seconds.
    float timer = 0;  ///< What is left of it.
    bool isDisplay = false;
    bool isCounting = false;
    bool playAnimation = false;  ///< The warning has begun.
    bool m_held = false;         ///< Choosing a prize costs no time.
};

GROVE_COMPONENT(Timer);

}  // namespace grove
