#pragma once

#include <cstdint>

namespace grove {

/// The same numbers from the same seed on every machine.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t mixed = m_state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
        return mixed ^ mixed >> 31;
    }
    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `end` is excluded. An empty range gives `min`.
    int Range(int min, int end) {
        if (end <= min) return min;
        const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
    }

private:
    std::uint64_t m_state;
};

/// The stream that the game's rules draw from. What is only drawn on screen keeps a stream of its own.
namespace Random {

inline RandomStream stream;

inline void Seed(std::uint64_t seed) {
    stream = RandomStream(seed);
}
inline float Value() {
    return stream.Value();
}
inline float Range(float min, float max) {
    return stream.Range(min, max);
}
/// `end` is excluded.
inline int Range(int min, int end) {
    return stream.Range(min, end);
}
/// One of `items`, which must not be empty.
template <class Items>
auto Pick(const Items& items) {
    return items[Range(0, static_cast<int>(items.size()))];
}

}  // namespace Random
}  // namespace grove
