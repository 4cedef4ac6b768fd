#pragma once

#include "game/Prelude.h"
#include "game/economy/upgrades/UpgradeTypes.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

struct UpgradeBase;

enum class UpgradeOffer { None, ForMoney, ForAdvert };

/// How the next level can be had. `advertsOpen` is whether the league has come far enough to offer adverts at all.
UpgradeOffer OfferFor(const UpgradeBase& upgrade, double money, bool advertsOpen, bool holdsTicket);

/// Sells one upgrade, level by level.
class UpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void CheckInteractable();
    void Upgrade();
    RewardedType GetRewardedType() const;
    bool CheckMaxLevel() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    const UpgradeBase& Sold() const;
    void SetTexts(std::string_view level, std::string_view money);
    void ShowAdvert();
    void GrantLevel();
    void CheckLevel() const;

    UpgradeTypes type = UpgradeTypes::Power;
    Handle<Text> levelText;
    Handle<Text> moneyText;
    /// The price, and the advert that stands in for it. Exactly one of them shows.
    Handle<GameObject> enoughMoney;
    Handle<GameObject> notEnoughMoney;
    Handle<Image> moneyImage;
    /// The plate behind the price. It alone turns grey, so that a card which is too dear still tempts.
    Handle<Image> image;
    Handle<Sprite> disabledSprite;

    Handle<Button> button;
    Handle<Sprite> activeSprite;
    bool ticketAvailable = false;
};

}  // namespace tarnline
