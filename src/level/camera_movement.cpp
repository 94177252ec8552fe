#include <limits>

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween.h"
#include "level/game_controller.h"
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
/// The camera sinks at most this far to show what lies below the hero clear of the buttons.
constexpr float MOST_DROP = 2.5f;
/// How far above the HUD's parts something must stay to be clear of them.
constexpr float SIGHT_MARGIN = 0.1f;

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
        m_target = target;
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
        if (std::abs(aim.y - m_targetY) > FLYING_SLACK) m_targetY = aim.y;
        const Vec2 wanted = Locked({aim.x, m_targetY + ABOVE_LINE});
        // What lies below the hero under the buttons makes the camera sink until it is clear of them.
        return Locked({wanted.x, wanted.y - SightDrop(wanted)});
    }

    Vec2 Locked(Vec2 at) const {
        // In a level smaller than the view the bounds cross; the left and the upper one are asked first.
        return {at.x < m_lockMinX ? m_lockMinX : std::min(at.x, m_lockMaxX),
                at.y > m_lockMaxY ? m_lockMaxY : std::max(at.y, m_lockMinY)};
    }

    /// How far below `at` the camera should be for what matters in view, and lies under the HUD there, to be clear
    /// of it: the most that clears something and covers nothing that was clear.
    float SightDrop(Vec2 at) {
        HudCover::Covers(SIGHT_MARGIN, m_covers);
        // The HUD lies over the view of now; shift each box to where it would be seen from `at`.
        const Vec2 seenFrom = Position() - at;
        m_seen.clear();
        for (const InSight* sight : InSight::Enabled()) {
            const std::optional<Rect> box = Drawable::Around(sight->GetNode());
            if (box && std::abs(box->Centre().x - at.x) <= m_camera->HalfWidth()) {
                m_seen.push_back(box->Shifted(seenFrom));
            }
        }
        const auto clearAt = [this](const Rect& box, float drop) {
            return HudCover::Rise(box.Shifted({0, drop}), m_covers, 0).has_value();
        };
        float best = 0;
        for (const Rect& box : m_seen) {
            const std::optional<float> drop = HudCover::Rise(box, m_covers, MOST_DROP);
            if (!drop || *drop <= best) continue;
            const bool coversNothing = std::ranges::all_of(
                m_seen, [&](const Rect& other) { return !clearAt(other, 0) || clearAt(other, *drop); });
            if (coversNothing) best = *drop;
        }
        return best;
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
    // Kept from frame to frame, so as not to allocate.
    std::vector<Rect> m_covers;
    std::vector<Rect> m_seen;
};

GROVE_COMPONENT(CameraMovement);

}  // namespace grove
