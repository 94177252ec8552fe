#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

/// The physical world: casts, overlaps and who collides with whom. Casts and overlaps see triggers, include what
/// overlaps at their start, and do not allocate.
namespace grove::Physics {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

struct Hit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec2 point;
    Vec2 normal;  ///< Out of the collider.
};

/// One hit for each collider, nearest first. When there are too many the farthest are left out.
class Hits {
public:
    const Hit* begin() const { return m_hits.data(); }
    const Hit* end() const { return m_hits.data() + m_count; }
    bool IsEmpty() const { return m_count == 0; }
    size_t Size() const { return m_count; }
    const Hit& operator[](size_t index) const { return m_hits[index]; }

    void Add(const Hit& hit);

private:
    std::array<Hit, 24> m_hits;
    size_t m_count = 0;
};

/// The nearest hit. A ray that starts inside a collider hits it at its origin.
std::optional<Hit> CastRay(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
Hits CastRayAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
Hits CastBox(const Rect& box, Vec2 direction, float distance, LayerMask layers);
Hits OverlapBox(const Rect& box, LayerMask layers);

/// Holds, for solid and trigger contacts alike, until it is switched back, whatever scenes come and go.
void IgnoreLayers(int a, int b, bool ignore = true);
bool AreLayersIgnored(int a, int b);
/// Holds for as long as both colliders live.
void IgnorePair(const Collider& a, const Collider& b, bool ignore = true);

Vec2 Gravity();
/// Takes "gravity", the list of "layers" and the layers that "ignore" each other.
void Configure(Data settings);
/// The same from the packed content, before the first tree is built.
void LoadSettings();
constexpr const char* SETTINGS_RESOURCE = "physics.json";

// For the engine.
void Step();
/// Lets riders follow what tweens and per-frame code have moved, and sets the draw offsets.
void SettleFrame();
/// After the last node is gone.
void Reset();

}  // namespace grove::Physics
