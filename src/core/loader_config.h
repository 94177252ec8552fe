#pragma once

#include "core/enums.h"
#include "core/singleton.h"
#include "engine/assets/sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace grove {

class Image;

struct AdventureConfig {
    void Describe(Fields& fields);

    std::string level;  ///< Its name in `LevelConfig::adventures`.
    int star = 0;       ///< The star goal.
    int skin = 0;       ///< The chick skin caged there.
};

struct LevelAdventureData {
    void Describe(Fields& fields);
    /// Null when no record has exactly this name.
    const AdventureConfig* GetConfigAdventure(std::string_view level) const;

    std::vector<AdventureConfig> adventureConfig;
};

/// The pictures of a skin's card in one colour.
struct BackGroundSkinsData {
    void Describe(Fields& fields);

    ColorBackGroundType ColorType = ColorBackGroundType::Orange;
    SpriteRef BackGround;
    SpriteRef Box;
    SpriteRef Shadow;
};

/// Designer data that several screens share.
class LoaderConfig final : public Singleton<LoaderConfig> {
public:
    void Describe(Fields& fields) override;

    /// Null when there is none.
    const AdventureConfig* GetAdventureData(std::string_view level) const;
    /// Null when there is none.
    const BackGroundSkinsData* GetBackGroundSkin(ColorBackGroundType colorType) const;
    /// Changes nothing when the colour has no pictures.
    void GetBGAndShadowInStore(Image& backGround, Image& box, Image& shadow, ColorBackGroundType colorType) const;

    LevelAdventureData adventureData;

private:
    std::vector<BackGroundSkinsData> m_backGroundSkins;
};

}  // namespace grove
