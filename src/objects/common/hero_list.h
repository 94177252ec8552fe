#pragma once

#include <array>

#include "level/hero/player.h"

namespace grove {

/// The heroes in or on an object, each at most once. Feed it with `HeroOf` or `HeroByFeet`: null changes nothing.
class HeroList {
public:
    /// Both answer whether the list changed.
    bool Add(Player* hero) {
        if (!hero || Contains(*hero)) return false;
        m_heroes[Slot(*hero)] = hero;
        return true;
    }
    bool Remove(const Player* hero) {
        if (!hero || !Contains(*hero)) return false;
        m_heroes[Slot(*hero)] = nullptr;
        return true;
    }
    void Clear() { m_heroes = {}; }

    bool Contains(const Player& hero) const { return m_heroes[Slot(hero)].Get() == &hero; }
    int Count() const {
        return static_cast<int>(std::ranges::count_if(m_heroes, [](const Player* hero) { return hero != nullptr; }));
    }
    bool IsEmpty() const { return Count() == 0; }
    /// Whether the hero under the player's control is among them.
    bool HasActive() const {
        return std::ranges::any_of(m_heroes, [](const Player* hero) { return hero && hero->isActive(); });
    }

private:
    static size_t Slot(const Player& hero) { return static_cast<size_t>(hero.playerType); }

    std::array<Ref<Player>, HEROES.size()> m_heroes;
};

}  // namespace grove
