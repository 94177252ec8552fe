/*
 * Runs a stretch of water that hurts and throws up the heroes its mask names, and that lasers turn
 * to ice and back. The laser calls keep one list of cold projectors and one of hot ones: a new
 * cold one freezes the water, and it melts when no cold one is left and a hot one is present.
 * Freeze and TryMelt flip m_isFreeze and switch between water and ice, while a tween spreads the
 * returning water.
 */
#include "objects/water/object_water.h"

#include "core/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/world_sprite.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"
#include "objects/water/splash.h"
#include "objects/water/water_sheen.h"
#include "objects/water/water_surface.h"

namespace grove {
namespace {

constexpr const char* FREEZE_SOUND = "object-freeze";
constexpr float MELT_SECONDS = 1;
constexpr float WATERLINE = 0.22f;  ///< Below the top.
constexpr float LEAST_DEPTH = 0.8f;
constexpr float FROST_SPACING = 1.5f;

/// Fills `width` from `top` down to `bottom`, both measured downward.
void Fit(BoxCollider& box, float width, float top, float bottom) {
    box.SetSize({width, bottom - top});
    box.SetOffset({0, -(top + bottom) / 2});
}

}  // namespace

GROVE_COMPONENT(ObjectWater);

void ObjectWater::Describe(Fields& fields) {
    fields.Require("m_sprite", m_sprite);
    fields.Require("m_sheen", m_sheen);
    fields.Require("m_notice", m_notice);
    fields.Require("m_collider", m_collider);
    fields.Require("m_iceSprite", m_iceSprite);
    fields.Require("m_noticeSprites", m_noticeSprites);
    fields.Require("m_splash", m_splash);
    fields.Require("m_frost", m_frost);
    fields.Add("m_notAllow", m_notAllow);
    fields.Add("m_width", m_width);
    fields.Add("m_depth", m_depth);
    fields.Add("m_animSpeed", m_animSpeed);
    fields.Add("m_noticeHeight", m_noticeHeight);
    fields.Add("m_healthReduce", m_healthReduce);
    fields.Add("m_force", m_force);
    fields.Add("m_isFreeze", m_isFreeze);
}

void ObjectWater::OnBuild() {
    RefuseIf(m_width <= 0 || m_depth < LEAST_DEPTH, "water needs a width, and a depth of at least 0.8");
    RefuseIf(m_animSpeed <= 0, "m_animSpeed must be above 0");
    RefuseIf(m_noticeSprites.size() != HEROES.size(), "m_noticeSprites needs one picture for each hero");
    RefuseIf(!m_iceSprite->Get<BoxCollider>(), "the ice needs a BoxCollider");
    UpdateNotice();
    UpdateNoticeSprite();
    UpdateWidth();
}

void ObjectWater::UpdateNotice() {
    m_notice->GetNode().SetLocalPosition({0, m_noticeHeight});
}

void ObjectWater::UpdateNoticeSprite() {
    m_notice->SetSprite(m_noticeSprites[static_cast<size_t>(m_notAllow)]);
}

void ObjectWater::UpdateWidth() {
    ShowWidth(m_width);
    // The trigger starts halfway between the top and the waterline. At a depth of 0.8 it runs from
    // 0.11 to 0.8, so it is 0.69 high and centred 0.455 below the node. The ice fills the full
    // depth.
    Fit(*m_collider, m_width, WATERLINE / 2, m_depth);
    m_iceSprite->SetSize({m_width, m_depth});
    Fit(*m_iceSprite->Get<BoxCollider>(), m_width, 0, m_depth);
}

// Also the step of the melting tween, so it changes only what is seen; the colliders keep their
// full width throughout.
void ObjectWater::ShowWidth(float width) {
    // To a sprite a width of 0 means the art's own.
    m_sprite->SetSize({std::max(width, 0.001f), m_depth});
    m_sheen->SetArea({{-width / 2, -m_depth}, {width / 2, -WATERLINE}});
    m_sprite->GetNode().ForEach<WaterSurface>([width](WaterSurface& waves) { waves.SetWidth(width); });
}

void ObjectWater::OnStart() {
    m_sprite->GetNode().SetActive(!m_isFreeze);
    m_iceSprite->GetNode().SetActive(m_isFreeze);
    if (!m_isFreeze) Scroll();
}

void ObjectWater::Scroll() {
    // The tween is kept and merely paused by Freeze, so the scrolling goes on from where it
    // stopped.
    if (m_tweenAnim) {
        m_tweenAnim.Play();
        return;
    }
    // m_animSpeed is the time one pass takes, so a larger value scrolls more slowly.
    m_tweenAnim = Tweens::Value(this, {}, Vec2{1, 0}, m_animSpeed, [this](Vec2 offset) { m_sprite->SetScroll(offset); })
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::FOREVER)
                      .Keep();
}

void ObjectWater::OnTriggerEnter(Collider& other) {
    if (m_isFreeze) return;
    if (MakesSplash(other)) Splash(m_splash, GetNode(), other);
    const Player* hero = HeroOf(other, m_notAllow);
    if (!hero) return;
    Hurt(*hero, m_healthReduce);
    // A hero that this has killed must not take the speed along into its next life.
    if (!hero->dead) hero->controller().AddForce(GetNode().Up() * m_force);
}

void ObjectWater::AddLaserCold(Node& projector) {
    if (m_lasersCold.Add(projector)) Freeze();
}

void ObjectWater::RemoveLaserCold(Node& projector) {
    m_lasersCold.Remove(projector);
    // A hot laser that arrived while a cold one still held the ice takes effect now.
    TryMelt();
}

void ObjectWater::AddLaserHot(Node& projector) {
    if (m_lasersHot.Add(projector)) TryMelt();
}

void ObjectWater::RemoveLaserHot(Node& projector) {
    // Needs no further step: melted water stays water, and a melt under way runs to its end.
    m_lasersHot.Remove(projector);
}

void ObjectWater::Freeze() {
    if (m_isFreeze) return;
    m_isFreeze = true;
    m_tweenAnim.Pause();
    // A melt still running would otherwise finish by starting the scroll and hiding the new ice.
    m_tweenResume.Kill();
    // Bodies have to be out before the ice and its solid collider become active.
    LiftOutOfIce();
    m_sprite->GetNode().SetActive(false);
    m_iceSprite->GetNode().SetActive(true);

    SoundManager::PlaySound3D(FREEZE_SOUND, HEARD_FAR, false, Position());
    // A width of 4 gives 3 puffs, each in the middle of its third: at about -1.33, 0 and 1.33.
    const float puffs = std::ceil(m_width / FROST_SPACING);
    for (float puff = 0.5f; puff < puffs; ++puff) {
        Instantiate(m_frost, GetNode().ToWorld({m_width * (puff / puffs - 0.5f), 0}), &GetNode());
    }
}

// Left to the solver, a wading hero could be pressed into the ground or held in the ice for good.
void ObjectWater::LiftOutOfIce() const {
    const Rect ice = m_iceSprite->Get<BoxCollider>()->Bounds();
    std::vector<Body*> caught;
    float lift = 0;
    // The box is shrunk a little so that bodies which merely touch the ice from outside are not
    // lifted.
    for (const Physics::Hit& hit : Physics::OverlapBox(ice.Grown(-0.05f), LayerMask::All())) {
        Body* body = hit.collider->GetBody();
        if (!body || body->Type() != BodyType::Dynamic || hit.collider->IsTrigger()) continue;
        if (std::ranges::find(caught, body) == caught.end()) caught.push_back(body);
        // The deepest collider sets the height for all: with the ice's top at 5 and undersides at
        // 4.2 and 4.6, everything rises by 0.8.
        lift = std::max(lift, ice.max.y - hit.collider->Bounds().min.y);
    }
    // Riders go along, and all by the same height, so that a stack stays a stack.
    for (size_t i = 0; i < caught.size(); ++i) {
        // The list grows while it is walked, by index for that reason, so riders of riders are
        // found too. The search before each addition lets the walk end.
        for (const Collision& touch : caught[i]->Contacts()) {
            // A contact normal that points mostly down is taken to come from something resting on
            // top.
            Body* rider = touch.normal.y < -0.5f ? touch.other.GetBody() : nullptr;
            if (!rider || rider->Type() != BodyType::Dynamic) continue;
            if (std::ranges::find(caught, rider) == caught.end()) caught.push_back(rider);
        }
    }
    for (Body* body : caught) body->GetNode().SetPosition(body->Position() + Vec2{0, lift});
}

void ObjectWater::TryMelt() {
    if (!m_isFreeze || !m_lasersCold.IsEmpty() || m_lasersHot.IsEmpty()) return;
    m_isFreeze = false;
    m_sprite->GetNode().SetActive(true);
    // The water spreads from nothing even if an earlier melt was cut short at some other width.
    ShowWidth(0);
    m_tweenResume.Kill();
    m_tweenResume = Tweens::Value(this, 0, m_width, MELT_SECONDS, [this](float width) { ShowWidth(width); });
    m_tweenResume.OnComplete({this, [this] {
                                  Scroll();
                                  // Until the water has its full width the ice stays active, and
                                  // its collider with it, so whoever stands there is held up
                                  // during the melt.
                                  m_iceSprite->GetNode().SetActive(false);
                              }});
}

}  // namespace grove
