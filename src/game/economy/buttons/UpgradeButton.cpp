/*
 * Sells one upgrade for money or, when money is short, for an advert. Events refresh the texts and
 * the look, and OfferFor makes the decision from plain values. A click runs Upgrade, which
 * compares price and wallet anew, and both ways of paying end in GrantLevel. Level and price are
 * read from the current league's settings at each use, so they follow a change of league.
 */
#include "game/economy/buttons/UpgradeButton.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/economy/upgrades/UpgradeStateSaver.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/services/ads/RewardedPlacement.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

constexpr int firstAdvertLevel = 4;
constexpr int levelsPerReport = 5;

// A league must be current before this is called, since both handles are followed without a test.
UpgradeSettings& LeagueUpgradeSettings() {
    return *LeagueManager::instance->currentLeague->LeagueUpgradeSettings();
}

}  // namespace

// Money goes before adverts, and a price equal to the money is affordable. With a cost of 100,
// money of 100 gives ForMoney. Money of 99 gives ForAdvert at level 4 if adverts are open and no
// ticket is held, and None at level 3.
UpgradeOffer OfferFor(const UpgradeBase& upgrade, double money, bool advertsOpen, bool holdsTicket) {
    if (upgrade.cost <= money) return UpgradeOffer::ForMoney;
    return advertsOpen && !holdsTicket && upgrade.level >= firstAdvertLevel ? UpgradeOffer::ForAdvert
                                                                            : UpgradeOffer::None;
}

CONTENT_TYPE(UpgradeButton);

void UpgradeButton::Describe(Fields& fields) {
    fields("type", type)("levelText", levelText)("moneyText", moneyText)("moneyImage", moneyImage);
    fields("enoughMoney", enoughMoney)("notEnoughMoney", notEnoughMoney);
    fields("image", image)("disabledSprite", disabledSprite);
}

void UpgradeButton::Awake() {
    button = GetComponent<Button>();
    // CheckInteractable writes over the image's sprite, so the active look has to be kept before
    // the first check.
    activeSprite = image->sprite;
}

void UpgradeButton::OnEnable() {
    Listen(EventManager::OnInitUpgradeButtons, &UpgradeButton::Init);
    Listen(EventManager::OnLeagueLoaded, &UpgradeButton::Init);
    Listen(EventManager::PublishTotalCoin, &UpgradeButton::CheckInteractable);
    Listen(EventManager::OnUpdateMoneySprite, [this](Handle<Sprite> sprite) { moneyImage->sprite = sprite; });
    // A held ticket closes the advert offer, so a new total can change the button even when the
    // money has not moved.
    Listen(EventManager::OnPublishTotalTicket, [this](int total) {
        ticketAvailable = total > 0;
        CheckInteractable();
    });
}

void UpgradeButton::Start() {
    button->onClick.Add(this, &UpgradeButton::Upgrade);
}

const UpgradeBase& UpgradeButton::Sold() const {
    return *LeagueUpgradeSettings().GetUpgrade(type);
}

void UpgradeButton::Init() {
    SetTexts(std::to_string(Sold().level), CalcUtils::FormatNumber(Sold().cost));
    CheckInteractable();
}

void UpgradeButton::SetTexts(std::string_view level, std::string_view money) {
    levelText->SetText(fmt::format("LEVEL {}", level));
    moneyText->SetText(money);
}

void UpgradeButton::CheckInteractable() {
    // Without a game state the button keeps the look it had.
    if (!CoinManager::instance->GetGameState()) return;
    const UpgradeBase& upgrade = Sold();
    const UpgradeOffer offer = OfferFor(upgrade, CoinManager::instance->GetCoin(),
                                        LeagueUpgradeSettings().IsRewardedButtonAvailable(), ticketAvailable);
    // The plate is grey for an advert as well, although the button can then be pressed.
    image->sprite = offer == UpgradeOffer::ForMoney ? activeSprite : disabledSprite;
    button->interactable = offer != UpgradeOffer::None;
    // The price also stays up when there is no offer; only an advert takes its place.
    enoughMoney->SetActive(offer != UpgradeOffer::ForAdvert);
    notEnoughMoney->SetActive(offer == UpgradeOffer::ForAdvert);
    if (offer != UpgradeOffer::None) EventManager::instance->UpgradeAvailable();
}

void UpgradeButton::Upgrade() {
    // Early in a move the wallet may already be an event league's, while the level is still the last league's.
    if (!UpgradeStateSaver::Instance->HoldsCurrentLeague()) return;
    const double cost = Sold().cost;
    if (cost > CoinManager::instance->GetCoin()) return ShowAdvert();

    EventManager::instance->AddCoin(-cost, false);
    GrantLevel();
    // Runs after GrantLevel, so that it reads the level just bought and not the one before.
    CheckLevel();
    if (type == UpgradeTypes::Power) EventManager::instance->CalculateRaceDiffuculty();
}

void UpgradeButton::ShowAdvert() {
    // The level is granted inside the callback, so asking for an advert changes nothing by itself.
    const auto reward = [this] {
        AnalyticsManager::Instance->RewardedEvent(RewardedAdType::UPGRADE, GetRewardedType());
        GrantLevel();
    };
    placement::ShowForUpgrade(fmt::format("BUTTON_{}", EnumName(type)), {this, reward});
}

// Takes no payment, so the caller must have settled that. The level goes up before the two events,
// so that their listeners find the new one.
void UpgradeButton::GrantLevel() {
    UpgradeSettings::Upgrade(type);
    EventManager::instance->ClickUpgrade(type);
    EventManager::instance->InitButtons();
}

void UpgradeButton::CheckLevel() const {
    const int level = Sold().level;
    // Levels 5, 10 and 15 are reported, 11 is not.
    if (level % levelsPerReport == 0)
        AnalyticsManager::Instance->UpgradeEvent(fmt::format("{}{}", EnumName(type), level));
}

RewardedType UpgradeButton::GetRewardedType() const {
    if (type == UpgradeTypes::Power) return RewardedType::SPEED;
    // Any type besides Power and Stamina counts as INCOME, and so would a newly added one.
    return type == UpgradeTypes::Stamina ? RewardedType::TIRE : RewardedType::INCOME;
}

bool UpgradeButton::CheckMaxLevel() const {
    return Sold().CheckMaxLevel();
}

}  // namespace tarnline
