#pragma once

#include "core/store_config.h"
#include "engine/scene/component.h"

namespace grove {

class Rig;

/// Something that shows heroes in the skins that a video would win.
class SkinOffer : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void HideHeroes();
    void ShowHero(RescueSkinInfo info);

private:
    Ref<Rig> m_skinCow;
    Ref<Rig> m_skinPig;
    Ref<Rig> m_skinChick;
};

/// One of the two offers of the rescue combo popup. Its video button is hidden until the popup calls it up.
class RescuePanel : public SkinOffer {
public:
    void Describe(Fields& fields) override;

    void PlayScaleButton(float startValue, float endValue);

protected:
    void OnCreate() override;

private:
    Ref<Node> m_buttonGetFree;
};

}  // namespace grove
