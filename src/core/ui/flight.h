#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace grove {

class Image;
class Node;

/// A picture that pops up, flies to its counter and melts into it. It moves within its parent, so it keeps its
/// course while the camera moves.
///
///     Flight{.bend = {100, 100}, .arrived = {this, [this] { ... }}}.SendCopy(*m_star, *m_layer, pickup, *m_counter);
struct Flight {
    static constexpr float SECONDS = 0.8f;  ///< Of the way itself.
    static constexpr float GAP = 0.1f;      ///< Seconds between the pictures of a shower.

    /// One coin of a shower: it fades in large, and rings when it arrives.
    static Flight OfCoin(Callback<> faded = nullptr);
    /// How many pictures stand for that many coins.
    static int CoinsInShower(int coins);

    /// Shows `picture` at a place in the world, flies it, and hides it again. A flight that it is on ends silently.
    void Send(Image& picture, Vec2 from, const Node& counter) const;
    /// The same with a copy under `layer`, which is destroyed at the end.
    void SendCopy(const Image& original, Node& layer, Vec2 from, const Node& counter) const;

    float startScale = 0;
    float appearSeconds = 0.1f;  ///< To reach scale 1.
    bool fadesIn = false;
    Vec2 bend;  ///< From the start to the point that it swings through, in canvas units. Zero flies straight.
    float endScale = 1.5f;
    Callback<> arrived;
    Callback<> faded;
};

}  // namespace grove
