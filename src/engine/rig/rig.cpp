/*
 * Plays clips on several tracks and draws the resulting figure. Play and Queue make a Playback
 * that the track shares with the returned entry; OnAnimate moves it on, raises events and marks
 * the parts stale. Drawing, bounds and PartToWorld all go through Parts, which rebuilds the pose
 * only when that mark is set, so whatever changes the pose has to set it. Handlers run in the
 * middle of Advance and may replace or clear the very clip being advanced.
 */
#include "engine/rig/rig.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/base/log.h"
#include "engine/render/painter.h"
#include "engine/rig/playback.h"
#include "engine/rig/pose.h"

namespace grove {
namespace {

constexpr float GHOST_SECONDS = 0.4f;
constexpr float GHOST_ALPHA = 0.55f;
constexpr Color GHOST_FILL = Color::Hex(0x9B62D6, 0.7f);

// Scratch space, kept for its memory.
Pose g_pose;
// The pose before the present track, for properties that a clip fading in does not animate.
Pose g_underTrack;
Pose g_fadingIn;

const RigData::Skin& SkinOrFirst(const RigData& rig, std::string_view name) {
    const RigData::Skin* skin = rig.FindSkin(name);
    return skin ? *skin : rig.skins.front();
}

const RigData::Clip& ClipNamed(const RigData& rig, std::string_view name) {
    if (const RigData::Clip* clip = rig.FindClip(name)) return *clip;
    throw ContentError(fmt::format("the rig \"{}\" has no clip \"{}\"", rig.name, name));
}

void DropQueue(std::vector<std::shared_ptr<Playback>>& queue) {
    // Ending them tells whoever holds their entries that they will not play.
    for (const auto& waiting : queue) waiting->End();
    queue.clear();
}

}  // namespace

GROVE_COMPONENT(Rig);

void ReadField(const RigData*& value, Data data, const FieldContext&) {
    value = RigData::Find(data.AsText());
    if (!value) throw ContentError(fmt::format("unknown rig \"{}\"", data.AsText()));
}

Rig::Rig() = default;
Rig::~Rig() = default;

void Rig::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Require("rig", m_data);
    fields.Add("clip", m_startClip);
    fields.Add("loop", m_startClipLoops);
    fields.Add("replay", m_replays);
    fields.Add("skin", m_skin);
    fields.Add("timeScale", m_timeScale);
    fields.Add("unscaled", m_unscaled);
    fields.Add("ui", m_onCanvas);
    fields.Add("visible", m_visible);
}

void Rig::Verify() {
    if (!m_startClip.empty()) RequireClips({m_startClip});
    if (!m_skin.empty()) RequireSkins({m_skin});
    RefuseIf(m_timeScale < 0, "a rig cannot play backwards");
}

void Rig::RequireClips(std::initializer_list<std::string_view> clips) const {
    // Called for its exception alone; the clip found is not needed.
    for (const std::string_view clip : clips) ClipNamed(*m_data, clip);
}

void Rig::RequireSkins(std::initializer_list<std::string_view> skins) const {
    for (const std::string_view skin : skins) {
        RefuseIf(!m_data->FindSkin(skin), fmt::format("the rig \"{}\" has no skin \"{}\"", m_data->name, skin));
    }
}

void Rig::RequireEvent(std::string_view clip, std::string_view event) const {
    RefuseIf(std::ranges::count(ClipNamed(*m_data, clip).cues, event, &RigData::Cue::name) == 0,
             fmt::format("the clip \"{}\" of the rig \"{}\" has no event \"{}\"", clip, m_data->name, event));
}

const std::string& Rig::Skin() const {
    return SkinOrFirst(*m_data, m_skin).name;
}

void Rig::SetSkin(std::string_view skin) {
    if (!m_data->FindSkin(skin)) Log::Warning("the rig \"{}\" has no skin \"{}\"", m_data->name, skin);
    // Kept even when unknown, since SkinOrFirst falls back each time it is read.
    m_skin = skin;
    m_partsAreStale = true;
}

void Rig::OnEnable() {
    m_ghosts = {};
    // A clip played before the rig was enabled counts too, and keeps the start clip from replacing
    // it unless the rig replays.
    if (m_startClip.empty() || (m_hasPlayed && !m_replays)) return;
    ClearTracks();
    Play(m_startClip, m_startClipLoops);
}

RigEntry Rig::Play(std::string_view clip, bool loop, int track) {
    // Comes first because it throws for an unknown clip, which then leaves the track and its queue
    // as they were.
    const auto playback = Prepare(clip, loop);
    DropQueue(m_tracks.at(track).queue);
    Begin(m_tracks[track], playback);
    return RigEntry(playback);
}

RigEntry Rig::Queue(std::string_view clip, bool loop, int track) {
    auto& queue = m_tracks.at(track).queue;
    if (queue.empty() && !Current(track).IsPlaying()) return Play(clip, loop, track);
    return RigEntry(queue.emplace_back(Prepare(clip, loop)));
}

void Rig::ClearTracks() {
    for (Track& track : m_tracks) {
        // Only the front layer can still be playing; Begin ended the others when it replaced them.
        if (track.layers[0]) track.layers[0]->End();
        track.layers = {};
        DropQueue(track.queue);
    }
    m_partsAreStale = true;
}

RigEntry Rig::Current(int track) const {
    return RigEntry(m_tracks.at(track).layers[0]);
}

std::shared_ptr<Playback> Rig::Prepare(std::string_view clip, bool loop) {
    // The playback holds a reference to the clip, which stays valid because loaded rigs are kept
    // for the whole run.
    return std::make_shared<Playback>(ClipNamed(*m_data, clip), loop);
}

void Rig::Begin(Track& track, std::shared_ptr<Playback> playback) {
    auto& layers = track.layers;
    if (layers[0]) layers[0]->End();
    // One that has not shown yet has nothing to fade out of.
    if (layers[0] && layers[0]->age > 0) std::shift_right(layers.begin(), layers.end(), 1);
    // The shift has left this slot free and dropped the oldest of three layers. Without a shift,
    // the clip that never showed is overwritten here.
    layers[0] = std::move(playback);
    m_hasPlayed = m_partsAreStale = true;
}

void Rig::OnAnimate() {
    const float seconds = m_unscaled ? Time::RealDelta() : Time::Delta();
    // Ghosts fade by the clock alone, so they go on even when the time scale is 0.
    AdvanceGhosts(seconds);
    if (seconds * m_timeScale <= 0) return;
    for (Track& track : m_tracks) {
        if (track.layers[0]) Advance(track, seconds * m_timeScale);
    }
}

void Rig::Advance(Track& track, float seconds) {
    bool covered = false;
    for (auto& layer : track.layers) {
        // Once a newer layer has its full weight, nothing of the older ones shows.
        if (covered) layer.reset();
        if (!layer) continue;
        // Tested before the age moves on, so that the step which finishes a fade is drawn as well.
        m_partsAreStale |= !layer->over || layer->Weight() < 1;
        // Stops growing just past the fade, yet is above 0 after one step even when the fade is 0,
        // which is how Begin knows that the clip has shown.
        layer->age = std::min(layer->age + seconds, layer->clip.fade + seconds);
        covered = layer->Weight() == 1;
    }

    // A handler may replace the clip at any point, which ends it.
    for (auto playing = track.layers[0]; !playing->over && seconds > 0;) {
        const RigData::Clip& clip = playing->clip;
        const float left = clip.seconds - playing->seconds;
        playing->seconds = seconds < left ? playing->seconds + seconds : clip.seconds;
        // What is left carries over: a looping clip of 1 second at 0.9, moved by 0.3, ends 0.2
        // into its next pass. Below 0 means that the end was not reached.
        seconds -= left;
        m_partsAreStale = true;
        while (playing->nextCue < clip.cues.size() && clip.cues[playing->nextCue].seconds <= playing->seconds) {
            // The index moves on before the handler runs, so a Seek made by the handler is not
            // disturbed.
            fired.Raise(RigEntry(playing), clip.cues[playing->nextCue++].name);
            if (playing->over) return;
        }
        if (seconds < 0) return;

        playing->hasCompleted = true;
        // A copy, because End clears the original before the callbacks are raised.
        const Event<> callbacks = playing->completed;
        if (playing->loops) {
            playing->seconds = 0;
            playing->nextCue = 0;
        } else {
            playing->End();
        }
        callbacks.Raise();
        completed.Raise(RigEntry(playing));
        // If a handler has replaced the clip, it is over and the loop stops. With nothing queued,
        // a looping clip uses up the remaining time.
        if (track.layers[0] != playing || track.queue.empty()) continue;
        playing = track.queue.front();
        track.queue.erase(track.queue.begin());
        Begin(track, playing);
    }
}

void Rig::AdvanceGhosts(float seconds) {
    // The newest ghost has the most life, so when it is gone all are.
    if (!m_leavesGhosts && m_ghosts[0].life <= 0) return;
    for (Ghost& ghost : m_ghosts) ghost.life -= seconds / GHOST_SECONDS;
    // With five ghosts a new one is due when the newest falls to 0.8, which is every 0.08 seconds.
    if (!m_leavesGhosts || m_ghosts[0].life > 1 - 1.f / static_cast<float>(m_ghosts.size())) return;
    std::shift_right(m_ghosts.begin(), m_ghosts.end(), 1);
    m_ghosts[0] = {GetNode().DrawTransform(), 1};
}

const std::vector<PlacedPart>& Rig::Parts() const {
    if (!std::exchange(m_partsAreStale, false)) return m_parts;
    g_pose.Rest(*m_data, SkinOrFirst(*m_data, m_skin));
    for (const Track& track : m_tracks) {
        // A lone layer is applied outright, so the copy is needed only when there is something to
        // fade from.
        if (track.layers[1]) g_underTrack = g_pose;
        bool oldest = true;
        for (const auto& layer : std::views::reverse(track.layers)) {
            if (!layer) continue;
            if (std::exchange(oldest, false)) {
                g_pose.Apply(layer->clip, layer->Progress());
                continue;
            }
            g_fadingIn = g_underTrack;
            g_fadingIn.Apply(layer->clip, layer->Progress());
            // Goes from the oldest layer to the newest. If the old clip has X at 10 and the new
            // one leaves X alone over a rest of 0, half weight gives 5.
            g_pose.BlendToward(g_fadingIn, layer->Weight());
        }
    }
    g_pose.Place(*m_data, m_parts);
    return m_parts;
}

float Rig::UnitsPerPixel() const {
    return m_onCanvas ? 1 : 1 / PIXELS_PER_UNIT;
}

Rect Rig::LocalBounds() const {
    const Rect pixels = BoundsOf(Parts());
    return {pixels.min * UnitsPerPixel(), pixels.max * UnitsPerPixel()};
}

Transform Rig::PartToWorld(std::string_view part) const {
    const int index = m_data->FindPart(part);
    if (index == RigData::NONE)
        throw ContentError(fmt::format("the rig \"{}\" has no part \"{}\"", m_data->name, part));
    Transform toNode = Parts()[index].transform;
    // Only the origin is scaled, so a node placed by this transform is not shrunk to the size of a
    // pixel.
    toNode.origin *= UnitsPerPixel();
    return GetNode().World() * toNode;
}

void Rig::Draw(Painter& painter) {
    if (!m_visible) return;
    // Oldest first, so that newer ghosts and then the figure lie on top. A ghost remembers its
    // place but is drawn in the present pose.
    for (const Ghost& ghost : std::views::reverse(m_ghosts)) {
        if (ghost.life > 0) DrawFigure(painter, ghost.toWorld, m_color.WithAlpha(GHOST_ALPHA * ghost.life), GHOST_FILL);
    }
    DrawFigure(painter, painter.GetTransform(), m_color, m_fill);
}

void Rig::DrawFigure(Painter& painter, const Transform& toWorld, Color tint, Color fill) const {
    const Transform pixelsToWorld = toWorld * Transform::From({}, 0, {UnitsPerPixel(), UnitsPerPixel()});
    const Painter::Scope scope(painter);
    painter.Tint(tint);
    const RigData::Skin& skin = SkinOrFirst(*m_data, m_skin);
    const std::vector<PlacedPart>& parts = Parts();
    for (size_t index = 0; index < parts.size(); ++index) {
        const auto& [transform, alpha, attachment] = parts[index];
        if (!attachment) continue;
        const auto draw = [&](SpriteRef sprite, Color color) {
            // The masks are optional, so an undyed attachment draws just its base.
            if (sprite) painter.DrawSprite(*sprite, sprite->PixelBounds(), color.WithAlpha(alpha));
        };
        painter.SetTransform(pixelsToWorld * transform);
        // Set anew for every part, because the dyes of the one before left it on.
        painter.SetAdditive(m_data->parts[index].glows);
        painter.SetFill(fill, fill.a);
        draw(attachment->base, {});
        // The base has brought all of the fill, so the dyes only give way to it.
        painter.SetAdditive(true);
        painter.SetFill(Color::Hex(0), fill.a);
        draw(attachment->coat, skin.coat);
        draw(attachment->marking, skin.marking);
    }
}

}  // namespace grove
