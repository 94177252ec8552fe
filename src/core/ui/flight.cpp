/*
 * Plays a picture's flight as one tween sequence: it appears, travels to the counter, calls
 * `arrived`, then fades out, is put away and calls `faded`. Send and SendCopy share that sequence
 * and differ in which picture flies and whether it ends up hidden or destroyed.
 */
#include "core/ui/flight.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace grove {
namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr int LARGEST_SHOWER = 10;

void Fly(const Flight& flight, Image& picture, Vec2 from, const Node& counter, void (*putAway)(Node&)) {
    Node& node = picture.GetNode();
    // Ends an earlier flight of the same node before its position, scale and alpha are reset, or
    // both would go on moving it.
    Tweens::Kill(&node);
    node.SetActive(true);
    node.SetPosition(from);
    node.SetLocalScale(flight.startScale);
    picture.SetAlpha(flight.fadesIn ? 0 : 1);

    // The counter's place is converted once, at the start, so the flight does not follow a counter
    // that moves within the parent.
    std::vector<Vec2> way{node.Parent()->ToLocal(counter.Position())};
    // Needs the position set above, since the bend is measured from the start. From (10, 0), a
    // bend of (-90, 90) passes through (-80, 90).
    if (flight.bend != Vec2{}) way.insert(way.begin(), node.LocalPosition() + flight.bend);
    // The last callback takes copies of `putAway` and `faded`, because the Flight is often a
    // temporary that is gone by then.
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, 1, flight.appearSeconds))
        .Join(Tweens::Fade(picture, 1, flight.appearSeconds))
        .Append(Tweens::LocalPath(node, way, Flight::SECONDS, PathKind::CatmullRom).SetEase(Ease::InCubic))
        .AppendCallback(flight.arrived)
        .Append(Tweens::Scale(node, flight.endScale, FADE_SECONDS))
        .Join(Tweens::Fade(picture, 0, FADE_SECONDS))
        .OnComplete({node, [&node, putAway, faded = flight.faded] {
                         putAway(node);
                         faded();
                     }});
}

}  // namespace

Flight Flight::OfCoin(Callback<> faded) {
    return {.startScale = 3,
            .appearSeconds = 0.2f,
            .fadesIn = true,
            .bend = {-90, 90},
            .endScale = 3,
            .arrived = {NO_OWNER, [] { SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN); }},
            .faded = std::move(faded)};
}

int Flight::CoinsInShower(int coins) {
    // Rounds up, so a single coin still gets a picture. Were the ratio 5, 11 coins would give (11
    // + 4) / 5 = 3.
    return std::min((coins + GameConstant::COIN_RATIO - 1) / GameConstant::COIN_RATIO, LARGEST_SHOWER);
}

void Flight::Send(Image& picture, Vec2 from, const Node& counter) const {
    Fly(*this, picture, from, counter, [](Node& node) { node.SetActive(false); });
}

void Flight::SendCopy(const Image& original, Node& layer, Vec2 from, const Node& counter) const {
    Fly(*this, *Instantiate(original.GetNode(), &layer).Get<Image>(), from, counter,
        [](Node& node) { node.Destroy(); });
}

}  // namespace grove
