#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

namespace grove {

class Image;

/// A tile of the new-skins popup: a cover that flips over to a skin's avatar.
class UnlockItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int skin, PlayerType type);
    /// Takes a second.
    void PlayAnimation(Callback<> callback);

private:
    void OnStart() override;
    Routine Flip();

    Ref<Image> m_avatar;
    Ref<Image> m_mask;  ///< The cover.
    Callback<> m_complete;
    PlayerType m_playerType = PlayerType::Cow;
    int m_config = 0;  ///< The skin.
};

}  // namespace grove
