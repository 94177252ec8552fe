#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

#include <string_view>

namespace grove {

class Rig;

/// The cow, the pig and the chick together on a canvas. Its methods work while it is hidden.
class HeroTrio final : public Component {
public:
    void Describe(Fields& fields) override;

    Rig& RigOf(PlayerType hero) const;
    void Wear(PlayerType hero, int skin);
    void Wear(int cowSkin, int pigSkin, int chickSkin);
    void WearCurrentSkins();
    /// All three loop the clip.
    void Play(std::string_view clip);
    /// Hides the other two.
    void ShowOnly(PlayerType hero);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rig> m_cow;
    Ref<Rig> m_pig;
    Ref<Rig> m_chick;
    bool m_wearsCurrentSkins = true;  ///< Whenever it is shown, and as they change. Off, its owner dresses it.
};

}  // namespace grove
