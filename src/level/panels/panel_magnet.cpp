/*
 * Slides a board in when magnet time is granted, runs a bar and a number down to zero, and slides
 * it out again. A grant arrives through an event, and its countdown starts once the slide is
 * complete. MainModel holds the time a countdown started with, while m_timeLeft follows it as it
 * runs and is written back on a save.
 */
#include <fmt/format.h>

#include "core/main_model.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "level/game_controller.h"

namespace grove {

/// The HUD's board that counts the coin magnet down. Time left at a finish or a restart carries over.
class PanelMagnet final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("m_rectPanel", m_rectPanel);
        fields.Require("m_slider", m_slider);
        fields.Require("m_textCountDown", m_textCountDown);
    }

private:
    static constexpr float SHOWN_X = 120;

    void OnCreate() override {
        m_baseRect = m_rectPanel->Offset().x;
        GameController::onTimeActiveMagnet.Add(this, &PanelMagnet::OnTimeBoardMagnet);
        GameController::onSaveTimeActiveMagnet.Add(this, &PanelMagnet::OnSaveTimeFinish);
    }

    void OnStart() override {
        // Time carried over from before is granted anew, a second into the level.
        if (MainModel::timeMagnet > 0) StartRoutine(IEWaitActiveMagnet());
    }

    void OnAppQuit() override { GameController::SaveTimeMagnet(); }

    Routine IEWaitActiveMagnet() {
        co_await Seconds(1);
        GameController::ActiveMagnet(true);
        GameController::TimeActiveMagnet(MainModel::timeMagnet);
    }

    void OnTimeBoardMagnet(float time) {
        // Counted until the slide ends, so that RunOut can tell that another countdown is about to
        // start.
        ++m_grantsSlidingIn;
        ShowBoardMagnet(true).OnComplete({this, [this, time] { StartTimeMagnet(time); }});
    }

    Tween ShowBoardMagnet(bool show) {
        return Tweens::OffsetX(*m_rectPanel, show ? SHOWN_X : m_baseRect, 0.5f).SetEase(Ease::Linear);
    }

    void StartTimeMagnet(float time) {
        --m_grantsSlidingIn;
        // A grant during a countdown adds to it. With 4 s left of 10, a grant of 5 gives 9 s; the
        // full bar stays at 10, so the bar restarts at 0.9.
        if (m_tweenerSlider) {
            time += m_timeLeft;
            m_tweenerSlider.Kill();
        }
        MainModel::UpdateMaxTimeMagnet(std::max(MainModel::maxTimeMagnet, time));
        MainModel::UpdateTimeMagnet(time);
        m_timeLeft = time;
        // The full length is copied, as MainModel's may change while this runs. The number is cut
        // to whole seconds: 3.9 shows as "3s".
        const auto show = [this, fullBar = MainModel::maxTimeMagnet](float left) {
            m_timeLeft = left;
            m_slider->SetFill(left / fullBar);
            m_textCountDown->SetText(fmt::format("{}s", static_cast<int>(left)));
        };
        m_tweenerSlider =
            Tweens::Value(this, time, 0.f, time, show).SetEase(Ease::Linear).OnComplete({this, &PanelMagnet::RunOut});
    }

    void RunOut() {
        // The next magnet may be on already, its countdown waiting for the board.
        if (m_grantsSlidingIn == 0) {
            ShowBoardMagnet(false);
            GameController::ActiveMagnet(false);
        }
        // Both go back to zero, or the next magnet would measure its bar against the old maximum.
        MainModel::UpdateTimeMagnet(0);
        MainModel::UpdateMaxTimeMagnet(0);
        m_textCountDown->SetText("");
    }

    void OnSaveTimeFinish() {
        // With no countdown running there is no newer value than the one MainModel has.
        if (!m_tweenerSlider || MainModel::timeMagnet == 0) return;
        MainModel::UpdateTimeMagnet(m_timeLeft);
        m_tweenerSlider.Kill();
    }

    Ref<Widget> m_rectPanel;
    Ref<Image> m_slider;
    Ref<Label> m_textCountDown;

    float m_baseRect = 0;  ///< The board's x while it hides.
    Tween m_tweenerSlider;
    float m_timeLeft = 0;
    int m_grantsSlidingIn = 0;
};

GROVE_COMPONENT(PanelMagnet);

}  // namespace grove
