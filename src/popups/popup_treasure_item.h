#pragma once

#include "core/enums.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace grove {

class Image;
class Label;
class Rig;
class RigEntry;

/// One chest of the treasure popup. It only shows a gift; the popup pays it.
class PopupTreasureItem final : public Component {
public:
    /// Closes the chest. Comes before any other call.
    void Init();
    void Open(SpriteRef icon, int quantity);
    void Open(int skin, PlayerType hero);
    /// Flashes red: there is no key for it.
    void BlinkChest();

private:
    void Verify() override;
    void OnStart() override;

    void FindParts();
    void OpenCover();
    void OnComplete(const RigEntry& entry);
    Routine DelayPlayAnim();
    Routine IBlinkChest(float seconds);
    static Routine IDelaySetSkin(Ref<Rig> figure, int skin);
    static Routine IWaitSoundGift();

    Ref<Rig> m_cover;
    Ref<Node> m_gift;
    Ref<Image> m_giftIcon;
    Ref<Label> m_text;
    Ref<Rig> m_skeletalChick;
    Ref<Rig> m_skeletalPig;
    Ref<Rig> m_skeletalCow;
};

}  // namespace grove
