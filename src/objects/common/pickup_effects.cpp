/*
 * Moves a child out from under its source, shows it there and destroys it once its animation has
 * run.
 */
#include "objects/common/pickup_effects.h"

#include "engine/render/world_text.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"

namespace grove {
namespace {

constexpr float TEXT_RISE = 1.5f;
constexpr float TEXT_RISE_SECONDS = 0.5f;
constexpr float TEXT_FADE_SECONDS = 0.5f;

}  // namespace

void ReleaseEffect(Node& effect, const Node& source, const Callback<>& done) {
    effect.SetParent(source.Parent(), false);
    effect.SetPosition(source.Position());
    effect.SetActive(true);
    const Ref<Rig> rig = effect.GetInChildren<Rig>();
    rig->completed.Add(effect, [&effect, done](const RigEntry&) {
        // The callback comes first, while the effect still exists.
        done();
        effect.Destroy();
    });
}

void RaiseText(WorldText& label, const Node& source, std::string_view text) {
    Node& node = label.GetNode();
    label.SetText(text);
    node.SetActive(true);
    node.SetParent(source.Parent());
    // Comes after the change of parent, so that the text lines up with its new parent and not with
    // the source.
    node.SetLocalAngle(0);
    // The goal is worked out once, here: a source at height 2 sends the text to 3.5, wherever the
    // source goes later.
    Tweens::Sequence(node)
        .Append(Tweens::MoveY(node, source.Position().y + TEXT_RISE, TEXT_RISE_SECONDS))
        .Append(Tweens::Value(label, 1.f, 0.f, TEXT_FADE_SECONDS, [&label](float alpha) { label.SetAlpha(alpha); }))
        .OnComplete({node, [&node] { node.Destroy(); }});
}

}  // namespace grove
