#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace grove {

/// The season and hour of a level: the sheet and colours that its terrain, scenery and backdrop are drawn with.
class LevelTheme final : public Component {
public:
    /// Of the level that is up, or null.
    static const LevelTheme* Current();

    void Describe(Fields& fields) override;

    std::string sheet;
    Color zenith;
    Color sky;
    Color horizon;
    Vec2 sun;  ///< From 0,0 at the lower left of the view to 1,1.
    Color topsoil;
    Color subsoil;
    Color bedrock;
    Color cave;
    Color hall;

private:
    bool WakesEarly() const override { return true; }
    void OnCreate() override;
    void Verify() override;
};

/// A field that names a sprite which every theme draws in its own way: "tree" for "day/tree", "night/tree" and so on.
class ThemedSprite {
public:
    ThemedSprite() = default;
    explicit ThemedSprite(std::string id) : m_id(std::move(id)) {}

    /// In the current theme; in the plain one when no level is up.
    const Sprite& Get() const;

    friend void ReadField(ThemedSprite& value, Data data, const FieldContext&);

private:
    std::string m_id;
    mutable std::string m_sheet;  ///< Where `m_sprite` was found.
    mutable SpriteRef m_sprite;
};

}  // namespace grove
