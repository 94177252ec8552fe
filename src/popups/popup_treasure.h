#pragma once

#include "core/enums.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <array>
#include <vector>

namespace grove {

class Button;
class Image;
class Label;
class PopupTreasureItem;
class PopupTreasureKey;
class Rig;
class Widget;

/// Nine chests after a level in which a treasure key was found. The player starts with one key; two videos give three
/// and five more, and a last one pays the coins again. Made for one showing in a visit of the home screen.
class PopupTreasure final : public Component {
public:
    enum class GiftReward { Skin = 1, Heart, Coin };
    /// The slots of the key board that are in use.
    enum class KeyQuantity { One = 1, Three = 3, Five = 5 };

    void Describe(Fields& fields) override;

private:
    using enum GiftReward;
    static constexpr std::array M_GIFTS_REWARD = {Skin, Heart, Heart, Coin, Coin, Coin, Coin, Coin, Coin};
    static constexpr std::array M_SKIN_COW = {12, 13, 23};
    static constexpr std::array M_SKIN_PIG = {18, 23};
    static constexpr std::array M_SKIN_CHICK = {13, 23, 30};

    /// A gift that is paid, and whose key is still on its way to the chest.
    struct OwedGift {
        Ref<PopupTreasureItem> chest;
        GiftReward gift;
        int amount = 0;  ///< Coins or hearts; 0 for the skin.
    };

    // The chests and their gifts (popup_treasure.cpp)

    void OnBuild() override;
    void Verify() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAppQuit() override { m_appQuitting = true; }

    Rig& PreviewOf(PlayerType hero) const;
    void GetRandomSkin();
    Routine IDelayAvatar(int skin, PlayerType hero);

    void ItemOnclick(Button& chest);
    /// Answers the seconds of the flight.
    float MoveKeyTrail(Vec2 from, Vec2 to);
    Routine IWaitClaimReward(Ref<PopupTreasureItem> chest, GiftReward gift, float duration);
    /// Pays the gift in the same save that spends its key, and answers its amount.
    int Pay(GiftReward gift);
    /// Opens the chest on what it paid.
    void Show(const OwedGift& owed);
    void ShowAllOwed();
    Routine IFireWork(Vec2 position);

    void ClaimX2RewardOnclick();
    void OnClaimX2Treasure();
    void BackOnclick();

    // The key board and the buttons under it (popup_treasure_board.cpp)

    int Slots() const { return static_cast<int>(m_keyQuantity); }
    /// How many keys, and slots, the next video brings.
    int NextSlots() const;
    /// The rightmost that is not spent, or null.
    PopupTreasureKey* NextKey() const;
    void OnUpdateKey();
    /// `reset` hangs a fresh key in every slot.
    void UpdateTreasureKey(bool reset);
    void UpdateButtonClaimX2();
    void ShakeAndScaleNotEnoughKeys(PopupTreasureItem& chest);
    void GetKeyOnclick();
    void GetTreasureKey();
    void UpdateTextKey();

    Ref<Image> m_fillAmountButtonGet;
    Ref<Image> m_fillAmountButtonClaimX2;
    Ref<Button> m_buttonGet;
    Ref<Node> m_buttonClaimX2;
    Ref<Node> m_buttonBack;
    Ref<Rig> m_skeletalChick;
    Ref<Rig> m_skeletalPig;
    Ref<Rig> m_skeletalCow;
    Ref<Node> m_prizeStandIn;  ///< Shown as the best prize in place of a skin once the player has them all.
    Ref<Label> m_textKeys;
    Ref<Widget> m_rectBoardKeys;  ///< Rests at the offset (310, -200), where its shake ends.
    Ref<Node> m_fireWorkEffect;
    Ref<Node> m_keyTrail;
    std::vector<Ref<PopupTreasureItem>> m_objectItems;
    std::vector<Ref<PopupTreasureKey>> m_treasureKeys;  ///< In the order in which they come into use.
    std::vector<SpriteRef> m_spriteGifts;               ///< One heart, two hearts, coins.

    int m_skin = 0;  ///< `MainModel::NO_SKIN` when the skin chest pays coins.
    PlayerType m_skinType = PlayerType::Cow;
    std::vector<GiftReward> m_gifts;  ///< Still in the chests.
    std::vector<OwedGift> m_owed;
    KeyQuantity m_keyQuantity = KeyQuantity::One;
    int m_totalReward = 0;  ///< Coins won so far.
    bool m_canGetAds = false;
    bool m_showButtonX2 = false;
    bool m_appQuitting = false;  ///< The game is closing: the keys not yet spent stay the player's.
    Tween m_progressTween;
    Tween m_progressX2Tween;
    Tween m_shakeSquenceKey;
    Tween m_scaleSquenceGet;
};

}  // namespace grove
