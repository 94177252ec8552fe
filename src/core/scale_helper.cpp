/*
 * Opens and closes popups by scaling their panel, and scales single nodes, all through one helper
 * that sets the starting size and returns the tween.
 */
#include "core/scale_helper.h"

#include "engine/tween/tween.h"

namespace grove::ScaleHelper {
namespace {

constexpr float POPUP_SECONDS = 0.25f;

Tween ScaleBetween(Node& node, float from, float to, float seconds) {
    // Applied at once, so the node does not show its previous size before the tween first runs.
    node.SetLocalScale(from);
    return Tweens::Scale(node, to, seconds);
}

Node& PanelOf(const Node& popup) {
    return *Ref<Node>(popup.FindChild("panel"));
}

}  // namespace

void ScaleOpenPopup(Node& popup) {
    popup.SetActive(true);
    ScaleBetween(PanelOf(popup), 0, 1, POPUP_SECONDS).SetEase(Ease::OutBack);
}

void ScaleClosePopup(Node& popup) {
    // Hiding waits for the tween to complete; an inactive popup would not show the shrinking.
    const auto hide = [&popup] { popup.SetActive(false); };
    ScaleBetween(PanelOf(popup), 1, 0, POPUP_SECONDS).SetEase(Ease::InBack).OnComplete({popup, hide});
}

void ScaleObject(Node& node, float startValue, float endValue, float duration, Callback<> onComplete) {
    ScaleBetween(node, startValue, endValue, duration).OnComplete(std::move(onComplete));
}

}  // namespace grove::ScaleHelper
