/*
 * Keeps the theme of the level that is up and finds themed sprites in its sheet. A theme becomes
 * current when it is created, and a themed sprite remembers what it found until the current sheet
 * differs. Verifying holds each sheet to the names of the plain one.
 */
#include "level/landscape/level_theme.h"

namespace grove {
namespace {

/// Every other theme has all the sprites of this one.
const std::string PLAIN_SHEET = "day";

Ref<LevelTheme> g_current;

}  // namespace

GROVE_COMPONENT(LevelTheme);

const LevelTheme* LevelTheme::Current() {
    return g_current.Get();
}

void LevelTheme::Describe(Fields& fields) {
    fields.Require("sheet", sheet);
    fields.Require("zenith", zenith);
    fields.Require("sky", sky);
    fields.Require("horizon", horizon);
    fields.Require("sun", sun);
    fields.Require("topsoil", topsoil);
    fields.Require("subsoil", subsoil);
    fields.Require("bedrock", bedrock);
    fields.Require("cave", cave);
    fields.Require("hall", hall);
}

void LevelTheme::OnCreate() {
    g_current = this;
}

void LevelTheme::Verify() {
    for (const SpriteRef plain : Atlas::List(PLAIN_SHEET + "/")) {
        // The cut keeps the slash: for the sheet "night", "day/tree" leaves "/tree" and gives
        // "night/tree".
        const std::string own = sheet + plain->name.substr(PLAIN_SHEET.size());
        RefuseIf(!SpriteRef::Find(own), "there is no sprite " + own);
    }
}

const Sprite& ThemedSprite::Get() const {
    const std::string& sheet = g_current ? g_current->sheet : PLAIN_SHEET;
    if (!m_sprite || sheet != m_sheet) {
        m_sheet = sheet;
        m_sprite = SpriteRef::Find(sheet + "/" + m_id);
        if (!m_sprite) throw ContentError("the themes have no sprite \"" + m_id + "\"");
    }
    return *m_sprite;
}

void ReadField(ThemedSprite& value, Data data, const FieldContext&) {
    value = ThemedSprite(data.AsText());
    // Looked up at once, so an unknown name throws while the field is read, not at the first draw.
    value.Get();
}

}  // namespace grove
