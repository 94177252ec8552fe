#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace grove {

class Image;

/// One slot on the treasure popup's key board.
class PopupTreasureKey final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool show, float duration);
    void UpdateKey(bool spent);
    /// Of the key's picture.
    Vec2 Position() const;

    int index = 0;        ///< Its place on the board, from the left.
    bool unlock = false;  ///< The slot is in use.
    bool opened = false;  ///< Its key is spent.

private:
    void OnBuild() override;

    Ref<Image> m_icon;
    std::vector<SpriteRef> m_sprites;  ///< Unspent, then spent.
};

/// Orders keys from left to right.
struct ReverseComparer {
    bool operator()(const Ref<PopupTreasureKey>& a, const Ref<PopupTreasureKey>& b) const {
        return a->index < b->index;
    }
};

}  // namespace grove
