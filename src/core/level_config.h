#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace grove {

/// The levels in play order. A "map level" is the player's progress, which grows without end; an "index" is a place
/// in a list. Words in a level's name mark the special ones.
class LevelConfig final : public Component {
public:
    /// The first one created.
    static inline Ref<LevelConfig> instance;

    static bool IsBossLevel(std::string_view name);
    static bool IsBonusLevel(std::string_view name);
    static bool IsSkinLevel(std::string_view name);
    static bool IsRunLevel(std::string_view name);
    static bool IsFlyLevel(std::string_view name);

    void Describe(Fields& fields) override;

    /// From the list of the mode chosen on the home screen. Outside the list it is the index as text.
    std::string GetLevelName(int levelIndex) const;
    /// Wraps by the normal list, whatever the mode: two whole laps, then laps that leave out the first level.
    int GetRealLevelIndex(int level) const;

    /// The map level just after the boss level before the player's.
    int GetLastBossLevel() const;
    /// The map level of the first boss level at or after the player's.
    int GetNextBossLevel() const;
    std::string GetNextBossName() const;

    /// Replaces the normal list, unless `data` is empty.
    void UpdateSortDefault(std::vector<std::string> data);

    bool loadFromCache = true;  ///< Off, every start plays `levelStart` and finishing saves nothing.
    int levelStart = 0;
    std::vector<std::string> levels;
    std::vector<std::string> adventures;

private:
    void OnBuild() override;
    void OnCreate() override;

    int LevelCount() const { return static_cast<int>(levels.size()); }
};

}  // namespace grove
