/*
 * Wipes a scene open or shut by resizing a mask in three steps: to the peephole, a rest, then on
 * to the final diameter. Open and Close both run through Wipe, which cancels the one before, and
 * each attaches its own completion to the tween returned.
 */
#include "core/ui/iris.h"

#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace grove {
namespace {

constexpr float REST_SECONDS = 0.5f;
constexpr float NARROWING_SECONDS = 0.8f;
constexpr float SHUTTING_SECONDS = 0.5f;

}  // namespace

GROVE_COMPONENT(Iris);

void Iris::Describe(Fields& fields) {
    fields.Require("m_mask", m_mask);
    fields.Add("peephole", m_peephole);
    fields.Add("wideOpen", m_wideOpen);
    fields.Add("secondsToPeephole", m_secondsToPeephole);
    fields.Add("secondsToWideOpen", m_secondsToWideOpen);
    fields.Add("openingEase", m_openingEase);
}

void Iris::Open(const Callback<>& done) {
    m_mask->SetSize({0, 0});
    const auto opened = [this, done] {
        GetNode().SetActive(false);
        done();
    };
    Wipe(m_secondsToPeephole, m_wideOpen, m_secondsToWideOpen, m_openingEase).OnComplete({this, opened});
}

// Unlike Open, it leaves the node active at the end, so the closed iris goes on covering the
// screen.
void Iris::Close(Callback<> done) {
    m_mask->SetOffset({});
    Wipe(NARROWING_SECONDS, 0, SHUTTING_SECONDS, Ease::OutQuart).OnComplete(std::move(done));
}

void Iris::CentreOn(Vec2 worldPoint) {
    m_mask->GetNode().SetPosition(worldPoint);
}

float Iris::Diameter() const {
    return m_mask->Size().x;
}

Tween Iris::Wipe(float seconds, float toDiameter, float secondsMore, Ease ease) {
    // Without this an interrupted opening could still finish, and its callback would hide the node
    // in the middle of the closing.
    Tweens::Kill(this);
    GetNode().SetActive(true);
    return Tweens::Sequence(this)
        .Append(Tweens::Resize(*m_mask, {m_peephole, m_peephole}, seconds).SetEase(ease))
        .AppendInterval(REST_SECONDS)
        .Append(Tweens::Resize(*m_mask, {toDiameter, toDiameter}, secondsMore).SetEase(ease));
}

}  // namespace grove
