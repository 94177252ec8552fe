/*
 * Turns a rig's JSON description into a `RigData`, and throws a `ContentError` that spells out the
 * place when something does not hold. `Parse` owns the document and hands it to `Reader`, which
 * fills the rig in a fixed order: parts first, since skins, clips and the portrait look parts up
 * by name. Parts, skins and clips share one list of attachments, which grows as sprites are first
 * mentioned, and refer to it by index. The `m_bare` list gathered from the parts is the starting
 * point of each skin.
 */
#include <fmt/format.h>

#include <array>

#include "engine/base/data.h"
#include "engine/base/strings.h"
#include "engine/rig/rig_data.h"

namespace grove {
namespace {

constexpr float DEFAULT_FADE = 0.08f;
// A name's position here is cast to `RigData::Property` in `ReadChannels`, so the order must match
// that enum. "turn", for instance, gives 2.
constexpr std::array<std::string_view, RigData::PROPERTY_COUNT> PROPERTY_NAMES = {
    "x", "y", "turn", "scale", "scaleX", "scaleY", "squash", "alpha", "mirror", "sprite"};

template <class... Arguments>
void Expect(bool holds, fmt::format_string<Arguments...> reason, Arguments&&... arguments) {
    if (!holds) throw ContentError(fmt::format(reason, std::forward<Arguments>(arguments)...));
}

/// Puts the place in front of whatever `read` throws.
void Within(std::string_view kind, std::string_view name, const auto& read) {
    // Nested calls build the place from the outside in, as in "skin red: part arm: there is no
    // sprite ...". Exceptions of other types pass through unchanged.
    try {
        read();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{} {}: {}", kind, name, error.what()));
    }
}

/// Calls `read` with the key and the value of each member of a record, which may be absent.
void ForEachMember(Data record, std::string_view kind, const auto& read) {
    if (record) record.ExpectRecord();
    for (size_t index = 0; index < record.Size(); ++index) {
        Within(kind, record.KeyAt(index), [&] { read(record.KeyAt(index), record.At(index)); });
    }
}

void ExpectOnly(Data record, std::initializer_list<std::string_view> known) {
    ForEachMember(record, "key", [&](std::string_view key, Data) {
        Expect(std::ranges::count(known, key) > 0, "is none of {}", fmt::join(known, ", "));
    });
}

// The `Or` overloads fall back only when there is no value. One of the wrong kind still goes to
// its `As` call and is not replaced by the fallback.
float Or(Data data, float otherwise) {
    return data ? data.AsFloat() : otherwise;
}
Vec2 Or(Data data, Vec2 otherwise) {
    return data ? data.AsVec2() : otherwise;
}
Color Or(Data data, Color otherwise) {
    return data ? data.AsColor() : otherwise;
}
std::string Or(Data data, const std::string& otherwise) {
    return data ? data.AsText() : otherwise;
}

class Reader {
public:
    Reader(RigData& rig, Data data) : m_rig(rig), m_data(data) {}

    void Read() {
        ExpectOnly(m_data, {"art", "parts", "skins", "skin", "clips", "fade", "portrait"});
        // `AttachmentIndex` puts this in front of sprite names without a slash, so it must be
        // ready before the parts are read. "hero" becomes "hero/", while "hero/side-" has its
        // slash already and turns "arm" into "hero/side-arm".
        m_art = Or(m_data["art"], m_rig.name);
        if (m_art.find('/') == std::string::npos) m_art += '/';
        ReadParts(m_data["parts"]);
        ReadSkins();
        ForEachMember(m_data["clips"], "clip",
                      [&](const std::string& name, Data clip) { m_rig.clips.push_back(ReadClip(name, clip)); });
        if (m_data["portrait"]) Within("the", "portrait", [&] { ReadPortrait(m_data["portrait"]); });
    }

private:
    int PartIndex(std::string_view name) const {
        const int index = m_rig.FindPart(name);
        Expect(index != RigData::NONE, "there is no part \"{}\"", name);
        return index;
    }

    // Finds a sprite among the rig's attachments or adds it at its first mention, so parts, skins
    // and clips that use the same sprite share one entry. Entries are only ever appended, which
    // keeps the indices already handed out good.
    int AttachmentIndex(std::string_view word) {
        if (word == "-") return RigData::NONE;
        const std::string name = (word.find('/') == std::string_view::npos ? m_art : "") + std::string(word);
        const SpriteRef sprite = SpriteRef::Find(name);
        Expect(static_cast<bool>(sprite), "there is no sprite \"{}\"", name);
        auto& all = m_rig.attachments;
        const auto index = std::ranges::find(all, sprite, &RigData::Attachment::base) - all.begin();
        // An index equal to the old size is exactly the place that the new entry takes. Only the
        // base sprite is required: the coat and marking lookups are stored without a check.
        if (index == std::ssize(all)) {
            all.push_back({sprite, SpriteRef::Find(name + std::string(COAT_SUFFIX)),
                           SpriteRef::Find(name + std::string(MARKING_SUFFIX))});
        }
        return static_cast<int>(index);
    }

    void ReadParts(Data parts) {
        Expect(parts.IsList(), "\"parts\" must be a list");
        // The first pass lists names alone, so that a part may name a parent that stands later in
        // the list. A part without a name goes by its sprite's.
        for (size_t index = 0; index < parts.Size(); ++index) {
            const std::string name = Or(parts.At(index)["name"], Or(parts.At(index)["sprite"], ""));
            Expect(!name.empty(), "a part needs a name or a sprite");
            Expect(m_rig.FindPart(name) == RigData::NONE, "two parts are called \"{}\"", name);
            m_rig.parts.push_back({.name = name});
        }
        // The list has its full size by now, so the reference handed to `ReadPart` stays valid.
        for (size_t index = 0; index < parts.Size(); ++index) {
            Within("part", m_rig.parts[index].name, [&] { ReadPart(m_rig.parts[index], parts.At(index)); });
        }
        for (size_t index = 0; index < parts.Size(); ++index) Order(static_cast<int>(index), 0);
    }

    void ReadPart(RigData::Part& part, Data data) {
        ExpectOnly(data, {"name", "parent", "sprite", "at", "pivot", "turn", "scale", "alpha", "glow"});
        if (data["parent"]) part.parent = PartIndex(data["parent"].AsText());
        // The field's present value is the fallback, which leaves the defaults to `RigData::Part`.
        part.at = Or(data["at"], part.at);
        part.pivot = Or(data["pivot"], part.pivot);
        part.scale = Or(data["scale"], part.scale);
        part.turn = Or(data["turn"], part.turn);
        part.alpha = Or(data["alpha"], part.alpha);
        part.glows = data["glow"] && data["glow"].AsBool();
        // Exactly one entry per part, in part order, because skins index this list by part. No
        // sprite counts as "-", which gives `NONE`.
        m_bare.push_back(AttachmentIndex(Or(data["sprite"], "-")));
    }

    // Climbs to the parent before listing the part itself, so that a parent always stands ahead of
    // its children in `parentsFirst`.
    void Order(int index, size_t depth) {
        if (index == RigData::NONE || std::ranges::count(m_rig.parentsFirst, index) > 0) return;
        // Without a loop, n parts reach a depth of n - 1 at most. Two parts that are each other's
        // parent give depths 0, 1 and 2, and the 2 is refused.
        Expect(depth < m_rig.parts.size(), "part {} is its own ancestor", m_rig.parts[index].name);
        Order(m_rig.parts[index].parent, depth + 1);
        m_rig.parentsFirst.push_back(index);
    }

    void ReadSkins() {
        auto& skins = m_rig.skins;
        ForEachMember(m_data["skins"], "skin",
                      [&](const std::string& name, Data skin) { skins.push_back(ReadSkin(name, skin)); });
        const std::string first = Or(m_data["skin"], "default");
        // With only "red" and "blue" and no "skin" key, a bare "default" is added here and then
        // leads the list. A name given under "skin" must exist.
        if (!m_data["skin"] && !m_rig.FindSkin(first)) skins.push_back({first, first, {}, {}, m_bare});
        const auto found = std::ranges::find(skins, first, &RigData::Skin::name);
        Expect(found != skins.end(), "there is no skin \"{}\"", first);
        // Brings the chosen skin to the front and keeps the others in order: a, b, c with c chosen
        // becomes c, a, b.
        std::rotate(skins.begin(), found, found + 1);
    }

    RigData::Skin ReadSkin(const std::string& name, Data data) {
        ExpectOnly(data, {"title", "coat", "marking", "sprites"});
        RigData::Skin skin{name, Or(data["title"], name), Or(data["coat"], Color{}), Or(data["marking"], Color{}),
                           m_bare};
        // Replaces the bare attachment of just the parts named here. A "-" takes the part's
        // picture away in this skin.
        ForEachMember(data["sprites"], "part", [&](const std::string& part, Data sprite) {
            skin.attachments[PartIndex(part)] = AttachmentIndex(sprite.AsText());
        });
        return skin;
    }

    RigData::Clip ReadClip(const std::string& name, Data data) {
        RigData::Clip clip{.fade = Or(m_data["fade"], DEFAULT_FADE)};
        // A clip joins the rig only after it has been read in full, so "like" cannot name the clip
        // itself or a later one.
        if (data["like"]) {
            const RigData::Clip* model = m_rig.FindClip(data["like"].AsText());
            Expect(model != nullptr, "\"like\" must name an earlier clip");
            // Brings over the channels, the length and the fade, so the model's fade outranks the
            // document's. Cues are dropped, as events are not inherited.
            clip = *model;
            clip.cues.clear();
        }
        clip.name = name;
        // Must be settled before the events, whose times are percentages of it: 25 in a clip of
        // 0.8 seconds becomes a cue at 0.2.
        clip.seconds = Or(data["length"], clip.seconds);
        clip.fade = Or(data["fade"], clip.fade);
        Expect(clip.seconds >= 0.01f && clip.fade >= 0, "the length must be 0.01 or more, and the fade 0 or more");

        ForEachMember(data["events"], "event", [&](const std::string& event, Data times) {
            for (size_t index = 0; index < (times.IsList() ? times.Size() : 1); ++index) {
                const float percent = (times.IsList() ? times.At(index) : times).AsFloat();
                Expect(percent >= 0 && percent <= 100, "times run from 0 to 100");
                clip.cues.push_back({percent / 100 * clip.seconds, event});
            }
        });
        // Stable, so that cues at the same moment keep the order in which they were read.
        std::ranges::stable_sort(clip.cues, {}, &RigData::Cue::seconds);

        ForEachMember(data, "channel", [&](const std::string& key, Data keys) {
            if (key != "like" && key != "length" && key != "fade" && key != "events") ReadChannels(clip, key, keys);
        });
        return clip;
    }

    /// `target` is "part,part.property". A later channel replaces an earlier one for the same thing.
    void ReadChannels(RigData::Clip& clip, std::string_view target, Data keys) {
        // Splitting at the last dot lets part names contain dots. Without a dot, `dot + 1` wraps
        // round to 0, which keeps `substr` in range until the check below refuses the target.
        const size_t dot = target.rfind('.');
        const auto named = std::ranges::find(PROPERTY_NAMES, target.substr(dot + 1));
        Expect(dot != std::string_view::npos && named != PROPERTY_NAMES.end(), "must be a part, a dot and one of {}",
               fmt::join(PROPERTY_NAMES, ", "));
        const auto property = static_cast<RigData::Property>(named - PROPERTY_NAMES.begin());
        const Curve curve = ReadCurve(property, keys.IsNumber() ? keys.ToText() : keys.AsText());
        for (std::string_view parts = target.substr(0, dot); !parts.empty();) {
            const int part = PartIndex(Trim(TakeUntil(parts, ',')));
            // This also drops a channel that came from the "like" model, so a clip can change one
            // channel and keep the rest.
            std::erase_if(clip.channels, [&](const auto& it) { return it.part == part && it.property == property; });
            clip.channels.push_back({part, property, curve});
        }
    }

    Curve ReadCurve(RigData::Property property, std::string_view keys) {
        // The properties ahead of `Mirror` take numbers. The last two hold choices, so they are
        // stepped: a mirror is 0 or 1, and a picture is an attachment index stored as a float.
        if (property < RigData::Mirror) return Curve::Flowing(keys);
        return Curve::Stepped(keys, [&](std::string_view word) {
            if (property == RigData::Picture) return static_cast<float>(AttachmentIndex(word));
            Expect(word == "0" || word == "1", "a mirror is 0 or 1");
            return word == "1" ? 1.f : 0.f;
        });
    }

    void ReadPortrait(Data data) {
        ExpectOnly(data, {"part", "size"});
        const float size = data["size"].AsFloat();
        Expect(size > 0, "the size must be above 0");
        m_rig.portrait = {PartIndex(data["part"].AsText()), size};
    }

    RigData& m_rig;
    Data m_data;
    std::string m_art;        ///< What stands in front of a sprite's name that has no sheet of its own.
    std::vector<int> m_bare;  ///< Each part's attachment where a skin gives it none.
};

}  // namespace

RigData RigData::Parse(std::string name, std::string_view json) {
    RigData rig{.name = std::move(name)};
    // Must outlive the `Reader`, which holds a `Data` that leads into it.
    const Document document = ParseJson(json);
    Reader(rig, *document).Read();
    return rig;
}

}  // namespace grove
