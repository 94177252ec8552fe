/*
 * Slides a message board down from its resting height, holds it there to be read, slides it back
 * and hides the node. Its one sequence belongs to the component, so a new message can cancel the
 * old.
 */
#include "core/ui/toast.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace grove {
namespace {

constexpr float DROP = 400;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float READING_SECONDS = 2;

}  // namespace

GROVE_COMPONENT(Toast);

void Toast::Describe(Fields& fields) {
    fields.Require("m_text", m_text);
}

void Toast::OnBuild() {
    RefuseIf(!Get<Widget>(), "needs a widget on its node");
    // Taken once, before any slide moves the board, as the height that each message starts from
    // and returns to.
    m_startPosNoVideo = Get<Widget>()->Offset().y;
}

void Toast::Show(std::string_view message) {
    Widget& board = *Get<Widget>();
    m_text->SetText(message);
    // The old sequence must end first, or it would move the new message and hide it early. The
    // board may have stopped halfway, hence the reset of its height.
    Tweens::Kill(this);
    board.SetOffset({board.Offset().x, m_startPosNoVideo});
    GetNode().SetActive(true);
    Tweens::Sequence(this)
        .InRealTime()
        .Append(Tweens::OffsetY(board, m_startPosNoVideo - DROP, SLIDE_SECONDS))
        .AppendInterval(READING_SECONDS)
        .Append(Tweens::OffsetY(board, m_startPosNoVideo, SLIDE_SECONDS))
        .OnComplete({this, [this] { GetNode().SetActive(false); }});
}

}  // namespace grove
