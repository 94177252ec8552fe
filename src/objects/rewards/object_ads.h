#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace grove {

class Rig;
class WorldSprite;
class WorldText;

/// A pickup that pays a heart, coins, the magnet or double coins to whichever hero touches it.
class ObjectAds final : public Component {
public:
    enum class Type { Heart, Coin, Magnet, X2Coin };

    void Describe(Fields& fields) override;

    bool IsMagnet() const { return m_spriteType == Type::Magnet; }

private:
    void OnBuild() override;
    void Verify() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void UpdateSprite();
    std::string Caption() const;
    Routine DelayLoadForm();
    void Pay();

    Type m_spriteType = Type::Heart;
    float m_quantity = 1;  ///< Hearts, coin units, or seconds of magnet.
    Ref<WorldSprite> m_sprite;
    Ref<WorldText> m_text;
    std::vector<SpriteRef> m_sprites;  ///< By type.
    Ref<Rig> m_background;             ///< The board of a pickup that is not free.
    Ref<WorldText> m_textCointEffect;

    bool m_isFree = false;
    bool m_paid = false;
};
GROVE_ENUM(ObjectAds::Type, Heart, Coin, Magnet, X2Coin)

}  // namespace grove
