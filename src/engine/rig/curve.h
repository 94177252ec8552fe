#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

namespace grove {

/// One value over the length of a clip, written as a line of keys: "0 30:12 OutBack 0 x2 >10". See docs/rigs.md.
class Curve {
public:
    using ValueReader = std::function<float(std::string_view word)>;

    /// Numbers that flow from key to key. Throws `ContentError`.
    static Curve Flowing(std::string_view text);
    /// Values that each hold until the next key. Throws likewise.
    static Curve Stepped(std::string_view text, const ValueReader& readValue);

    /// `progress` runs from 0 to 1 over the clip.
    float At(float progress) const;

private:
    struct Key {
        float at = 0;  ///< From 0 to 1.
        float value = 0;
        float slope = 0;
        std::optional<Ease> ease;  ///< Of the way to this key. Without one the curve follows the slopes.
    };

    void Read(std::string_view text, const ValueReader& readValue);
    void SpreadKeys();
    void ChooseSlopes();

    std::vector<Key> m_keys;
    float m_repeats = 1;
    float m_lag = 0;  ///< A fraction of the clip.
    bool m_stepped = false;
};

}  // namespace grove
