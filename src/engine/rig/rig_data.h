#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/rig/curve.h"

namespace grove {

/// What content/rigs/NAME.json describes; docs/rigs.md explains it. Lengths are art pixels with y up.
struct RigData {
    /// In place of a part's or an attachment's index.
    static constexpr int NONE = -1;

    /// The last two are stepped.
    enum Property : std::uint8_t { X, Y, Turn, Scale, ScaleX, ScaleY, Squash, Alpha, Mirror, Picture };
    static constexpr int PROPERTY_COUNT = Picture + 1;

    /// A sprite, with the masks for a skin's two colours when it is dyed.
    struct Attachment {
        SpriteRef base;
        SpriteRef coat;
        SpriteRef marking;
    };

    /// A bone, and a slot for one attachment.
    struct Part {
        std::string name;
        int parent = NONE;
        Vec2 at;
        Vec2 pivot;  ///< What it turns and scales about, in its own space.
        float turn = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
        bool glows = false;
    };

    struct Skin {
        std::string name;
        std::string title;  ///< For players.
        Color coat;
        Color marking;
        std::vector<int> attachments;  ///< One for each part.
    };

    struct Channel {
        int part = 0;
        Property property = X;
        Curve curve;
    };

    struct Cue {
        float seconds = 0;
        std::string name;
    };

    struct Clip {
        std::string name;
        float seconds = 1;  ///< Above 0.
        float fade = 0;     ///< Seconds that it takes to replace the clip before it.
        std::vector<Channel> channels;
        std::vector<Cue> cues;  ///< In order of time.
    };

    /// A square picture of a part and all that hangs on it.
    struct Portrait {
        int part = 0;
        float size = 0;  ///< The least side, which keeps a bare head from coming out larger than one in a hat.
    };

    /// Where the packed rigs are among the assets.
    static constexpr std::string_view FOLDER = "rigs/";

    /// From a rig whose includes have been merged into it. Throws `ContentError` with the place and the reason.
    static RigData Parse(std::string name, std::string_view json);
    /// Loads a packed rig the first time it is asked for, and keeps it for the whole run. Null when there is none.
    static const RigData* Find(std::string_view name);

    int FindPart(std::string_view partName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Clip* FindClip(std::string_view clipName) const;

    std::string name;
    std::vector<Part> parts;        ///< From back to front.
    std::vector<int> parentsFirst;  ///< Every part's index.
    std::vector<Attachment> attachments;
    std::vector<Skin> skins;  ///< Never empty; the first is worn until another is set.
    std::vector<Clip> clips;
    std::optional<Portrait> portrait;
};

}  // namespace grove
