#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

class Terrain;

/// A hidden passage: its cover fades when the hero in control walks in, and comes back when any hero leaves.
class ObjectTileHidden final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void FadeTo(float alpha);

    Ref<Terrain> m_tile;
    Tween m_tweener;
};

}  // namespace grove
