#pragma once

#include <array>
#include <initializer_list>

#include "engine/render/drawable.h"
#include "engine/rig/rig_entry.h"

namespace grove {

struct PlacedPart;
struct RigData;

/// As a field, a rig is given by its name.
void ReadField(const RigData*& value, Data data, const FieldContext&);

/// A cut-out figure that plays clips, in the world or on a canvas. See docs/rigs.md.
/// Its methods work before it is created and while it is inactive; clips advance only while it is live.
class Rig final : public Drawable {
public:
    /// A higher track overrides a lower one in the properties that its clip animates.
    static constexpr int TRACKS = 3;

    Rig();
    ~Rig() override;
    void Describe(Fields& fields) override;

    /// Replaces the track's clip and its queue, with a short fade. A clip that does not loop stays on its last pose.
    /// Throws `ContentError` for an unknown clip.
    RigEntry Play(std::string_view clip, bool loop = false, int track = 0);
    /// Plays the clip when the one before it next completes, or at once when the track has played out.
    RigEntry Queue(std::string_view clip, bool loop = false, int track = 0);
    /// Drops every clip, without completion, and returns to the pose it was built in.
    void ClearTracks();
    /// The clip that the track plays or has stopped on.
    RigEntry Current(int track = 0) const;

    /// Raised at each completion of any clip.
    Event<const RigEntry&> completed;
    /// Raised with an event's name when a clip passes it.
    Event<const RigEntry&, std::string_view> fired;

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    const std::string& Skin() const;
    /// An unknown name is logged and gives the rig's first skin, since names come from saved games.
    void SetSkin(std::string_view skin);

    /// A hidden rig goes on playing.
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    /// Blends the whole figure toward a flat colour; `amount` from 0 to 1.
    void SetFill(Color color, float amount) { m_fill = color.WithAlpha(amount); }
    float FillAmount() const { return m_fill.a; }
    /// Leaves fading copies of the figure behind it.
    void SetGhostTrail(bool on) { m_leavesGhosts = on; }
    bool HasGhostTrail() const { return m_leavesGhosts; }

    /// Around the present pose.
    Rect LocalBounds() const override;
    /// From a part's space to the world, without the scale of pixels to units. Throws `ContentError` for an unknown
    /// part.
    Transform PartToWorld(std::string_view part) const;

    const RigData& GetData() const { return *m_data; }
    // For the `Verify` of a component that plays this rig: these refuse a rig that lacks something.
    void RequireClips(std::initializer_list<std::string_view> clips) const;
    void RequireSkins(std::initializer_list<std::string_view> skins) const;
    void RequireEvent(std::string_view clip, std::string_view event) const;

private:
    struct Track {
        /// The present clip, then those that are still fading out.
        std::array<std::shared_ptr<Playback>, 3> layers;
        std::vector<std::shared_ptr<Playback>> queue;
    };
    struct Ghost {
        Transform toWorld;
        float life = 0;  ///< From 1 down to 0.
    };

    void Verify() override;
    bool WakesEarly() const override { return true; }
    void OnEnable() override;
    void OnAnimate() override;
    void OnDestroy() override { ClearTracks(); }
    void Draw(Painter& painter) override;

    std::shared_ptr<Playback> Prepare(std::string_view clip, bool loop);
    void Begin(Track& track, std::shared_ptr<Playback> playback);
    void Advance(Track& track, float seconds);
    void AdvanceGhosts(float seconds);
    /// Worked out only when something asks, so that a run without a display pays for no poses.
    const std::vector<PlacedPart>& Parts() const;
    void DrawFigure(Painter& painter, const Transform& toWorld, Color tint, Color fill) const;
    float UnitsPerPixel() const;

    const RigData* m_data = nullptr;
    std::string m_startClip;
    bool m_startClipLoops = true;
    bool m_replays = false;  ///< The start clip begins anew each time the rig is enabled.
    std::string m_skin;
    float m_timeScale = 1;
    bool m_unscaled = false;  ///< Plays on while the game is paused.
    bool m_onCanvas = false;  ///< A pixel of art is a unit, not a hundredth.
    bool m_visible = true;

    std::array<Track, TRACKS> m_tracks;
    bool m_hasPlayed = false;
    Color m_fill{1, 1, 1, 0};
    bool m_leavesGhosts = false;
    std::array<Ghost, 5> m_ghosts;  ///< Newest first.
    mutable std::vector<PlacedPart> m_parts;
    mutable bool m_partsAreStale = true;
};

}  // namespace grove
