#pragma once

#include "engine/scene/component.h"

namespace grove {

class WorldSprite;

/// Lays out a cart's rail between two points, with the cart at its start.
class ObjectCar final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateLine();
    /// Both in the world.
    void UpdatePos(Vec2 start, Vec2 end);
    /// Takes the ends from where the markers stand.
    void InitPoint();
    Vec2 GetStartPoint() const { return m_startPointObj->Position(); }
    Vec2 GetEndPoint() const { return m_endPointObj->Position(); }

private:
    void OnBuild() override;

    Vec2 m_startPoint;
    Vec2 m_endPoint;
    Ref<Node> m_startPointObj;
    Ref<Node> m_endPointObj;
    Ref<WorldSprite> m_line;
    Ref<Node> m_truckle;
};

}  // namespace grove
