#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "level/lucky/lucky_reward.h"

namespace grove {

class Button;
class CardLuckyItem;
class Image;
class Label;
class Rig;

/// One haystack of the lucky reward panel.
class LuckyItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void GetLuckyRewardOnclick();
    void OnPointerEnter();
    void OnPointerExit();

    const InfoLuckyReward& Info() const { return m_luckyReward; }
    void UpdateInfo(const InfoLuckyReward& info) { m_luckyReward = info; }
    void UpdateUI();
    bool IsFreeToShake() const { return m_stateButton == State::FreeTime; }
    void HitHayCock();
    void IdleHayCock();
    void CollectionCard();

    bool isFree = true;    ///< Opens without a video.
    bool isClaim = false;  ///< Its reward has been revealed.
    int index = 0;         ///< Its place in the order of payments.

private:
    enum class State { FreeTime, Working, Done };

    void Verify() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Open();
    void OnUpdateLuckyReward(LuckyItem* picked);
    Routine IEWaitClaim(float seconds);

    Ref<Node> m_objects;  ///< The haystack.
    Ref<Image> m_reward;
    Ref<Node> m_cardItem;
    Ref<Label> m_textReward;
    Ref<Node> m_iconAds;
    Ref<Node> m_fireWorkEffect;
    std::vector<SpriteRef> m_sprites;  ///< The coins, then the heart.

    InfoLuckyReward m_luckyReward;
    Ref<Button> m_buttonItem;
    Ref<Rig> m_skeletonHayCock;
    Ref<CardLuckyItem> m_cardLuckyItem;  ///< Once a card is won.
    State m_stateButton = State::FreeTime;
    bool m_opened = false;
};

}  // namespace grove
