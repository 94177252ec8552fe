#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

namespace grove {

class Rig;

/// A stand at which a hero gets a skin on trial, for a video or for nothing.
class ObjectAdsSkin final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void Verify() override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void UpdatePlayerType();
    void UpdateSkin(Rig& skeleton) const;
    void UpdateForm();
    void Lend();

    SkinType m_skin = SkinType::Skin_1;
    bool m_ads = true;
    PlayerType m_playerType = PlayerType::Cow;  ///< Who gets the skin, whoever walks in.
    Ref<Rig> m_skeletalCow;
    Ref<Rig> m_skeletalPig;
    Ref<Rig> m_skeletalChick;
    Ref<Rig> m_background;
};

}  // namespace grove
