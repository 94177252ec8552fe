#include <limits>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween.h"
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"
#include "level/landscape/background_parallax.h"
#include "level/scene/hud_cover.h"
#include "level/scene/in_sight.h"

namespace grove {
namespace {

constexpr float FAR = std::numeric_limits<float>::max();
/// The line moves when the hero stands further from it than the first, or is anywhere further than the second.
constexpr float STANDING_SLACK = 1.1f;
constexpr float FLYING_SLACK = 4;
constexpr float ABOVE_LINE = 1;
/// The camera sinks at most this far to show what the hero works with clear of the buttons at the bottom.
constexpr float MOST_DROP = 2.5f;
/// How far above the HUD's parts something must stay to be clear of them.
constexpr float SIGHT_MARGIN = 0.1f;
/// What the hero in control works with lies this far to either side of it, a little more than its longest jump, and
/// no lower than a storey below its feet: further down, the camera follows a hero that drops to it.
constexpr float REACH = 6.5f;
constexpr float STOREY = 3.5f;
/// Once sunk for something, the camera keeps sunk while it lies this much further off, and rises only after it has
/// needed less for so many seconds on end. So a hero that turns about or walks to and fro does not rock it.
constexpr float KEEP_REACH = 1.5f;
constexpr float RISE_DELAY = 1;
/// Less need than this does not start that delay: what the camera shows shifts a little as it pans.
constexpr float SINK_TOLERANCE = 0.05f;
/// Panning after a hero that walks away from something slides it under the buttons at the bottom; a sink for it would
/// be over as soon as the hero is gone. So what a hero goes away from faster than this, in units a second, makes the
/// camera sink only while it will still lie within the nearer reach after so many seconds; once sunk, it counts in
/// full.
constexpr float LEAVING_SPEED = 1;
constexpr float NEAR_REACH = 5;
constexpr float LEAVING_AHEAD = 0.5f;
/// A jump from the ground lifts a hero this far.
constexpr float JUMP_HEIGHT = 2.45f;
/// How fast the sink changes, in units a second: it comes at once for what must be seen, and goes gently.
constexpr float SINK_SPEED = 8;
constexpr float RISE_SPEED = 1.5f;
/// Of the hero's feet between frames: more is a step, not a slope.
constexpr float SLOPE_STEP = 0.3f;
/// How long a climb is averaged over.
constexpr float CLIMB_SECONDS = 0.25f;
/// What the hero stands on has carried it once it has moved this far between frames, and still carries it until it
/// has held still for so many seconds: a lift that moves in physics steps holds still in some frames.
constexpr float CARRIED = 1e-4f;
constexpr float CARRIER_PAUSE = 0.1f;

constexpr float SHAKE_SECONDS = 0.2f;
constexpr float SHAKE_SWINGS = 6;
/// As far as a turn of one degree moves the top of the picture.
constexpr float SHAKE_PER_HALF_HEIGHT = Radians(1);

}  // namespace

/// Follows the hero in control within the level's borders: sideways at all times, up and down in steps.
class CameraMovement final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("m_borderLayerMask", m_borderLayerMask);
        fields.Require("m_background", m_background);
        fields.Add("smoothTime", smoothTime);
    }

private:
    void OnBuild() override { RefuseIf(!Get<Camera>(), "needs a Camera on its node"); }

    void OnCreate() override {
        m_camera = Get<Camera>();
        m_baseSize = m_camera->HalfHeight();
        GameController::updateCameraTargetEvent.Add(this, &CameraMovement::OnTarget);
        GameController::zoomCameraEvent.Add(this, &CameraMovement::OnZoom);
        GameController::shakeCameraEvent.Add(this, &CameraMovement::OnShake);
        GameController::updateTargetYCameraEvent.Add(this, [this](float y) {
            if (std::abs(y - m_targetY) > STANDING_SLACK) m_targetY = y;
            Stands(y);
        });
        GameController::updateRevivalCameraEvent.Add(this, [this](Vec2 savePoint) {
            m_targetY = savePoint.y;
            // A chase can still be lost after its finish, and is then run again.
            m_stop = false;
            StartRoutine(DelayRevive());
        });
        GameController::finishEvent.Add(this, [this](Vec2) {
            m_finishPoint = m_target ? m_target->Position() : Position();
            m_stop = true;
        });
    }

    void OnStart() override {
        m_background->ForEach<BackgroundParallax>([this](BackgroundParallax& layer) {
            layer.Init(m_parallax.empty() ? -1 : m_parallax.front()->GetSizeY());
            m_parallax.emplace_back(layer);
        });
    }

    void OnTarget(Node& target) {
        const bool first = !m_target;
        if (m_target != &target) {
            m_heroTop = 0;
            m_walk = 0;
            m_ground = nullptr;
        }
        m_target = target;
        m_standY = target.Position().y;
        if (!first) return;
        // The level opens on its hero, wherever in the world it was drawn.
        m_targetY = target.Position().y;
        GetNode().SetPosition(target.Position());
        GetNode().SetPosition(WantedPosition());
    }

    void OnAfterUpdate() override {
        if (!m_target) return;
        GetNode().SetPosition(SmoothDamp(Position(), WantedPosition(), velocity, smoothTime, Time::Delta()));
        for (BackgroundParallax* layer : m_parallax) layer->Execute();
    }

    Vec2 WantedPosition() {
        FindLocks();
        const Vec2 aim = m_stop ? m_finishPoint : m_target->DrawTransform().origin;
        const auto* hero = m_target->Get<Player>();
        // A rise that will carry the hero further above its line than the camera lets it stray moves the line at once,
        // rather than once it is up there and the camera has to race after it.
        m_rise = hero && !m_stop ? RiseAhead(*hero) : 0;
        if (std::abs(aim.y - m_targetY) > FLYING_SLACK) {
            m_targetY = aim.y;
        } else if (aim.y + m_rise - m_targetY > FLYING_SLACK) {
            m_targetY = std::min(aim.y + m_rise, m_targetY + FLYING_SLACK);
        }
        // On a lift the line goes with the hero, so that the camera moves as evenly as the lift rather than in steps.
        const bool riding = hero && !m_stop && Carried(*hero);
        if (riding) {
            if (!m_riding) m_rideOffset = aim.y - m_targetY;
            m_targetY = aim.y - m_rideOffset;
            m_sinkLine = m_targetY;
        }
        m_riding = riding;
        const Vec2 wanted = Locked({aim.x, m_targetY + ABOVE_LINE});
        // What the hero works with under the buttons makes the camera sink until it is clear of them.
        const bool newLine = m_targetY != m_sinkLine;
        if (newLine) {
            // On a new line the camera moves anyway: decide afresh.
            m_sinkLine = m_targetY;
            m_sink = 0;
        }
        if (hero && hero->isGrounded()) Stands(aim.y);
        // The camera trails a hero that walks up or down hill by about its speed times the smoothing time: what it will
        // see then is what counts.
        const float dt = Time::Delta();
        // A step onto a ledge is a landing, not a walk uphill; and the feet judder as they walk, so take a mean.
        const float step = m_standY - m_lastStandY;
        if (dt > 0 && std::abs(step) < SLOPE_STEP) m_climb += (step / dt - m_climb) * std::min(dt / CLIMB_SECONDS, 1.f);
        m_lead = std::clamp(m_climb * smoothTime, -MOST_DROP, MOST_DROP);
        m_lastStandY = m_standY;
        // A change of hero or a revival moves the aim at once: that is no walk.
        const float stepX = aim.x - m_lastAimX;
        if (dt > 0 && std::abs(stepX) < 1) m_walk += (stepX / dt - m_walk) * std::min(dt / CLIMB_SECONDS, 1.f);
        m_lastAimX = aim.x;
        const float goal = SinkGoal(wanted, aim, newLine);
        // It rises gently once it has done its job, but at once when the hero in control needs room above.
        const float speed = goal > m_drop || m_drop > m_most ? SINK_SPEED : RISE_SPEED;
        m_drop = MoveTowards(m_drop, goal, speed * Time::Delta());
        return Locked({wanted.x, wanted.y - m_drop});
    }

    /// How much higher the hero in control will rise, at the speed at which it rises now: a spring throws it far
    /// higher than a jump.
    static float RiseAhead(const Player& hero) {
        if (hero.isGrounded()) return 0;
        const auto& body = hero.controller().Rigidbody();
        const float up = body.Velocity().y;
        const float pull = -Physics::Gravity().y * body.GravityScale();
        return up > 0 && pull > 0 ? up * up / (2 * pull) : 0;
    }

    /// The hero in control stands on something that moves up or down, such as a lift.
    bool Carried(const Player& hero) {
        Node* under = nullptr;
        if (hero.isGrounded()) {
            for (const Collision& touch : hero.controller().Rigidbody().Contacts()) {
                if (touch.normal.y > 0.5f) {
                    under = &touch.other.BodyNode();
                    break;
                }
            }
        }
        if (!under || m_ground != under) {
            m_ground = under ? Ref<Node>(*under) : Ref<Node>();
            m_groundY = under ? under->Position().y : 0;
            m_stillFor = CARRIER_PAUSE;
            return false;
        }
        const float y = under->Position().y;
        m_stillFor = std::abs(y - m_groundY) > CARRIED ? 0 : m_stillFor + Time::Delta();
        m_groundY = y;
        return m_stillFor < CARRIER_PAUSE;
    }

    /// The hero in control stands with its feet at that height.
    void Stands(float y) {
        m_standY = y;
        const auto* hero = m_target ? m_target->Get<Player>() : nullptr;
        if (!hero) return;
        // The tallest that it stands: its pose changes as it walks, and the camera should not follow that.
        const Rect body = hero->Skeleton().WorldBounds();
        m_heroTop = std::max(m_heroTop, body.max.y - y);
        m_heroHalfWidth = body.Size().x / 2;
    }

    Vec2 Locked(Vec2 at) const {
        // In a level smaller than the view the bounds cross; the left and the upper one are asked first.
        return {at.x < m_lockMinX ? m_lockMinX : std::min(at.x, m_lockMaxX),
                at.y > m_lockMaxY ? m_lockMaxY : std::max(at.y, m_lockMinY)};
    }

    /// How far below `at` the camera should stand, decided with a delay before it rises: enough to show what the hero
    /// in control works with clear of the buttons at the bottom, but never so far that the hero at the top of its jump,
    /// or anything that it works with, goes under the title, the timer or the buttons at the top.
    float SinkGoal(Vec2 at, Vec2 aim, bool newLine) {
        const float heroX = aim.x;
        HudCover::Covers(SIGHT_MARGIN, m_above);
        m_below.clear();
        const float middle = Screen::View().Centre().y;
        for (const Rect& cover : m_above) {
            if (cover.Centre().y < middle) m_below.push_back(cover);
        }
        std::erase_if(m_above, [middle](const Rect& cover) { return cover.Centre().y < middle; });

        // The HUD lies over the view of now; shift each box to where it would be seen from `at`.
        const Vec2 seenFrom = Position() - at;
        // As high as a jump from where it stood takes it, or higher where something throws it.
        const float top = std::max(m_standY + JUMP_HEIGHT + std::max(m_lead, 0.f), aim.y + m_rise) + m_heroTop;
        const Rect leapt{{heroX - m_heroHalfWidth, m_standY}, {heroX + m_heroHalfWidth, top}};
        // Where the camera's own framing puts the hero under the HUD already, sinking would only make it worse.
        float most = std::min(MOST_DROP, Headroom(leapt.Shifted(seenFrom)).value_or(0));
        float now = 0;   // For what is in reach.
        float kept = 0;  // For what is nearly so.
        for (const InSight* sight : InSight::Enabled()) {
            const Rect box = Body(sight->GetNode());
            const float off = std::abs(box.Centre().x - heroX);
            if (off > REACH + KEEP_REACH || box.max.y < m_standY - STOREY) continue;
            const Rect seen = box.Shifted(seenFrom);
            // What shows clear of the top stays so; what does not, sinking cannot clear.
            most = std::min(most, Headroom(seen).value_or(FAR));
            const float drop = HudCover::Rise(seen.Shifted({0, std::min(m_lead, 0.f)}), m_below, MOST_DROP).value_or(0);
            kept = std::max(kept, drop);
            const bool leaving = std::abs(m_walk) > LEAVING_SPEED && (box.Centre().x - heroX) * m_walk < 0;
            // On a new line the camera moves anyway, so what the hero leaves counts in full there: else a hero that
            // hands over to another on its way would leave the camera to rise and sink again for the same thing.
            const float reach =
                leaving && m_sink <= 0 && !newLine ? NEAR_REACH - std::abs(m_walk) * LEAVING_AHEAD : REACH;
            // Likewise the camera's pan after a hero that walks towards something under a corner button soon brings it
            // out from under there: that starts no sink.
            const bool nearing = std::abs(m_walk) > LEAVING_SPEED && (box.Centre().x - heroX) * m_walk > 0;
            const bool passing =
                nearing && m_sink <= 0 && !newLine &&
                HudCover::Rise(seen.Shifted({-m_walk * LEAVING_AHEAD, std::min(m_lead, 0.f)}), m_below, MOST_DROP)
                        .value_or(FAR) <= 0;
            if (off <= reach && !passing) now = std::max(now, drop);
        }
        now = std::min(now, most);
        kept = std::min(kept, most);
        if (m_riding) {
            // On a lift things pass by; a sink that came and went with them would make the camera climb unevenly.
            m_lowFor = 0;
        } else if (now >= m_sink) {
            m_sink = now;
            m_lowFor = 0;
        } else if (kept < m_sink - SINK_TOLERANCE) {
            m_lowFor += Time::Delta();
            if (m_lowFor >= RISE_DELAY) {
                m_sink = kept;
                m_lowFor = 0;
            }
        } else {
            m_lowFor = 0;
        }
        // The hero in control wins at once.
        m_sink = std::min(m_sink, most);
        m_most = most;
        return m_sink;
    }

    /// How far the camera may sink before the box goes under a part of the HUD at the top: boundless when nothing lies
    /// above it, empty when it is under one already.
    std::optional<float> Headroom(const Rect& box) const {
        float room = FAR;
        for (const Rect& cover : m_above) {
            if (cover.min.x >= box.max.x || cover.max.x <= box.min.x || cover.max.y <= box.min.y) continue;
            if (cover.min.y < box.max.y) return std::nullopt;
            room = std::min(room, cover.min.y - box.max.y);
        }
        return room;
    }

    /// The thing itself, without a glow or a pulse around it: its own collider, or else what is drawn of it.
    static Rect Body(const Node& node) {
        if (const auto* body = node.Get<Collider>()) return body->Bounds();
        return Drawable::Around(node).value_or(Rect{node.Position(), node.Position()});
    }

    void FindLocks() {
        // A view larger than the level can put the camera in a border or beyond it, where the rays would mislead.
        const Rect inside = m_borders.Grown(-0.1f);
        const Vec2 from{std::min(std::max(Position().x, inside.min.x), inside.max.x),
                        std::min(std::max(Position().y, inside.min.y), inside.max.y)};
        const auto reach = [&](Vec2 direction) {
            const auto hit = Physics::CastRay(from, direction, Physics::UNLIMITED, m_borderLayerMask);
            return hit ? hit->point : direction * FAR;
        };
        m_borders = {{reach({-1, 0}).x, reach({0, -1}).y}, {reach({1, 0}).x, reach({0, 1}).y}};
        m_lockMinX = m_borders.min.x + m_camera->HalfWidth();
        m_lockMaxX = m_borders.max.x - m_camera->HalfWidth();
        m_lockMinY = m_borders.min.y + m_camera->HalfHeight();
        m_lockMaxY = m_borders.max.y - m_camera->HalfHeight();
    }

    void OnZoom(float ratio, float seconds) {
        if (ratio >= 0) {
            m_ratios.push_back(ratio);
        } else if (m_ratios.size() > 1) {
            m_ratios.pop_back();
        }
        m_tweener.Kill();
        m_tweener = Tweens::Value(this, m_camera->HalfHeight(), m_ratios.back() * m_baseSize, seconds,
                                  [this](float size) { SetSize(size); });
    }

    void SetSize(float halfHeight) {
        m_camera->SetHalfHeight(halfHeight);
        if (m_parallax.empty()) return;
        BackgroundParallax& sky = *m_parallax.front();
        sky.GetNode().SetLocalScale({2, 2 * halfHeight / m_baseSize});
        for (size_t i = 1; i < m_parallax.size(); ++i) m_parallax[i]->UpdatePos(sky.GetSizeY() / 2);
    }

    void OnShake() {
        Log::Debug("OnShake");
        m_shake.Kill();
        m_shake = Tweens::Value(this, 0, 1.f, SHAKE_SECONDS, [this](float t) {
            const float swing = std::sin(t * SHAKE_SWINGS * PI) * (1 - t);
            GetNode().SetDrawOffset(Vec2{1, 0.6f} * (swing * SHAKE_PER_HALF_HEIGHT * m_camera->HalfHeight()));
        });
        m_shake.SetEase(Ease::Linear);
    }

    Routine DelayRevive() {
        co_await Seconds(0.5);
        GameController::BuffHeart();
    }

    LayerMask m_borderLayerMask;
    Ref<Node> m_background;
    float smoothTime = 0.3f;

    Ref<Camera> m_camera;
    std::vector<Ref<BackgroundParallax>> m_parallax;  ///< The sky first.
    Ref<Node> m_target;
    float m_targetY = 0;  ///< The line that it follows.
    Vec2 velocity;
    Rect m_borders{{-FAR, -FAR}, {FAR, FAR}};
    // Where its centre may be
    float m_lockMinX = -FAR;
    float m_lockMaxX = FAR;
    float m_lockMinY = -FAR;
    float m_lockMaxY = FAR;
    Vec2 m_finishPoint;
    bool m_stop = false;
    float m_baseSize = 0;
    std::vector<float> m_ratios{1};  ///< Each zoom on top of the one that it returns to.
    Tween m_tweener;
    Tween m_shake;
    float m_standY = 0;   ///< Of the hero in control's feet, when it last stood.
    float m_heroTop = 0;  ///< How far above its feet the hero in control is drawn.
    float m_heroHalfWidth = 0;
    float m_lastStandY = 0;
    float m_climb = 0;  ///< Units a second, up.
    float m_lastAimX = 0;
    float m_walk = 0;      ///< Units a second, to the right.
    float m_lead = 0;      ///< How far the camera trails the hero in control up or down.
    float m_sinkLine = 0;  ///< The line for which the sink was decided.
    float m_sink = 0;      ///< How far below the line's framing it means to be.
    float m_drop = 0;      ///< How far it is, on its way there.
    float m_lowFor = 0;    ///< Seconds for which less would have done.
    float m_most = 0;      ///< As far as it may sink now.
    float m_rise = 0;      ///< How much higher the hero in control is on its way to.
    Ref<Node> m_ground;    ///< What the hero in control stands on.
    float m_groundY = 0;
    float m_stillFor = 0;  ///< Seconds for which that has not moved.
    bool m_riding = false;
    float m_rideOffset = 0;  ///< Of the hero's feet above the line, while the line goes with it.
    // Kept from frame to frame, so as not to allocate.
    std::vector<Rect> m_above;
    std::vector<Rect> m_below;
};

GROVE_COMPONENT(CameraMovement);

}  // namespace grove
