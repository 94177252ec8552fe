/*
 * Draws one slot of the key board: Show scales it in or out and UpdateKey picks its picture, while
 * the popup sets the public flags itself.
 */
#include "popups/popup_treasure_key.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace grove {

GROVE_COMPONENT(PopupTreasureKey);

void PopupTreasureKey::Describe(Fields& fields) {
    fields.Add("index", index);
    fields.Require("m_icon", m_icon);
    fields.Require("m_sprites", m_sprites);
}

void PopupTreasureKey::OnBuild() {
    RefuseIf(m_sprites.size() != 2, "m_sprites needs an unspent and a spent key");
}

void PopupTreasureKey::Show(bool show, float duration) {
    // The popup calls Show at every update, so an earlier scaling may still be running.
    Tweens::Kill(&GetNode());
    Tweens::Scale(GetNode(), show ? 1.f : 0.f, duration).SetEase(Ease::Linear);
}

void PopupTreasureKey::UpdateKey(bool spent) {
    m_icon->SetSprite(m_sprites[spent ? 1 : 0]);
}

Vec2 PopupTreasureKey::Position() const {
    return m_icon->Position();
}

}  // namespace grove
