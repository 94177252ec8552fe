#pragma once

#include "core/enums.h"
#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace grove {

/// A row of round portraits, centred on the node, that tells whom an object serves or hurts. Each is 0.6 across.
class HeroBadges final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;

    void Show(AllowType heroes) { m_heroes = heroes; }
    void Show(PlayerType hero) { m_heroes = static_cast<AllowType>(1 << static_cast<int>(hero)); }

private:
    void OnCreate() override;
    void Draw(Painter& painter) override;

    AllowType m_heroes = AllowType::None;
    std::array<SpriteRef, HEROES.size()> m_portraits;
};

}  // namespace grove
