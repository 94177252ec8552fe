#pragma once

#include <array>
#include <cstdint>
#include <set>

#include "engine/physics/detail/geometry.h"
#include "engine/scene/layers.h"

namespace grove::Physics::detail {

class Piece;

/// The same for both orders.
std::uint64_t PairKey(const Piece& a, const Piece& b);

/// Decides which pieces meet at all, and which of Box2D's contacts hold.
class Rules final : public b2ContactFilter, public b2ContactListener {
public:
    /// These two answer whether anything changed.
    bool IgnoreLayers(int a, int b, bool ignore);
    bool IgnorePair(const Piece& a, const Piece& b, bool ignore);
    bool AreLayersIgnored(int a, int b) const { return m_ignoredLayers.at(static_cast<size_t>(a)).Has(b); }
    bool MayMeet(const Piece& a, const Piece& b) const;
    void Forget(const Piece& piece);

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    std::array<LayerMask, Layers::COUNT> m_ignoredLayers{};
    std::set<std::uint64_t> m_ignoredPairs;
};

}  // namespace grove::Physics::detail
