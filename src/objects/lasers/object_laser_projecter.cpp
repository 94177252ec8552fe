/*
 * Rebuilds the beam from nothing in each frame. Trace follows it from mirror to mirror into
 * m_points, Strike deals with whatever ends it, and OnUpdate then hands the points to the lines
 * and the spark. A receiver is called directly, while water is only noted in m_water, which
 * OnUpdate compares with the note of the frame before.
 */
#include "objects/lasers/object_laser_projecter.h"

#include "core/game_constant.h"
#include "engine/physics/physics.h"
#include "engine/render/line.h"
#include "objects/lasers/object_laser_receiver.h"
#include "objects/water/object_water.h"

namespace grove {
namespace {

// Ends the loop when mirrors face each other; a beam still bouncing after the last ray strikes
// nothing.
constexpr int MOST_RAYS = 101;
constexpr float HEAD_START = 0.1f;  ///< Keeps a ray from hitting the mirror that it leaves.

}  // namespace

GROVE_COMPONENT(ObjectLaserProjecter);

void ObjectLaserProjecter::Describe(Fields& fields) {
    fields.Add("m_color", m_color);
    fields.Add("m_size", m_size);
    fields.Add("m_layer", m_layer);
    fields.Require("m_lineRenderer", m_lineRenderer);
    fields.Add("m_spark", m_spark);
    fields.Add("m_type", m_type);
}

void ObjectLaserProjecter::OnStart() {
    m_lineRenderer->SetColor(m_color);
    m_lineRenderer->SetWidth(m_size);
    m_lineRenderer->GetNode().ForEach<Line>([this](Line& line) { m_lines.emplace_back(line); });
}

void ObjectLaserProjecter::OnUpdate() {
    const Ref<ObjectWater> before = std::exchange(m_water, nullptr);
    Trace();
    // Water hears of the beam one frame late and then in every frame: struck in frames 1 and 2 but
    // not in 3, it gets nothing, an add, then a remove.
    if (before) TellWater(*before, before.Get() == m_water.Get());
    for (Line* line : m_lines) line->SetPoints(m_points);
    if (m_spark) m_spark->SetPosition(m_points.back());
}

void ObjectLaserProjecter::Trace() {
    Vec2 start = Position();
    Vec2 direction = GetNode().World().yAxis.Normalized();
    m_points.assign(1, start);
    for (int ray = 0; ray < MOST_RAYS; ++ray) {
        const auto hit = Physics::CastRay(start + direction * HEAD_START, direction, MAX_DISTANCE, m_layer);
        m_points.push_back(hit ? hit->point : start + direction * MAX_DISTANCE);
        if (!hit) return;
        if (hit->collider->Tag() != GameConstant::TAG_MIRROR) {
            Strike(*hit->collider);
            return;
        }
        start = hit->point;
        // Direction (1, 0) on normal (-0.7, 0.7) has a dot product of -0.7 and leaves as (0, 1).
        // Normalizing keeps rounding from building up over many mirrors.
        direction = (direction - hit->normal * (2 * Dot(direction, hit->normal))).Normalized();
    }
}

void ObjectLaserProjecter::Strike(const Collider& target) {
    if (target.Tag() == GameConstant::TAG_WATER) {
        // The ice is a child of its water.
        m_water = target.GetNode().GetInParents<ObjectWater>();
    } else if (target.Tag() == GameConstant::TAG_LASER_RECEIVER) {
        if (auto* receiver = target.Get<ObjectLaserReceiver>()) receiver->Received();
    }
}

void ObjectLaserProjecter::TellWater(ObjectWater& water, bool reached) {
    if (m_type == LaserType::Blue) {
        reached ? water.AddLaserCold(GetNode()) : water.RemoveLaserCold(GetNode());
    } else if (m_type == LaserType::Red) {
        reached ? water.AddLaserHot(GetNode()) : water.RemoveLaserHot(GetNode());
    }
}

}  // namespace grove
