#include "drive/Witness.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "game/core/boot/Scenes.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/eventmap/UILeagueItem.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestFactors.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/garage/customization/catalogues/Catalogue.h"
#include "game/garage/customization/catalogues/CustomizationItemBase.h"
#include "game/race/opponent/RaceDifficultyController.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/boosts/UIRewardedController.h"
#include "game/services/boosts/UIRewardedTimer.h"
#include "game/services/outside/Mediation.h"

namespace tarnline::drive {
namespace {

using engine::Time;

/// A reward that flies to its counter lands within this much unscaled time of the advert's close.
constexpr double rewardFlightSeconds = 6;

/// What a purse holds as the store has it, which is what the next start reads: nothing when it is no number.
std::optional<double> StoredAmount(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

/// Adverts watched towards opening the event leagues, of all cards that are about.
int EventUnlocks() {
    int count = 0;
    for (const Handle<UILeagueItem>& card : engine::FindObjectsOfType<UILeagueItem>(engine::Search::IncludeInactive))
        count += card->ShowedRWCount();
    return count;
}

/// Items that an offer has given, of every catalogue. An offer's item is locked until then, so putting it on the car
/// announces no choice of an item that the player has.
int ItemsFromOffers() {
    int count = 0;
    for (const engine::EnumMember& kind : engine::EnumMembers<CustomizationType>()) {
        const Handle<Catalogue> catalogue = Catalogue::Of(static_cast<CustomizationType>(kind.value));
        if (!catalogue) continue;
        for (const auto& item : catalogue->GetItemList()) count += item && item->UnlockedWithOffer();
    }
    return count;
}

/// The seconds that each of the garage's boosts has left, running or not.
std::array<float, 3> BoostSeconds() {
    std::array<float, 3> seconds{};
    if (!UIRewardedController::instance) return seconds;
    const UIRewardedController& boosts = *UIRewardedController::instance;
    const std::array timers = {boosts.income, boosts.speed, boosts.tire};
    for (size_t i = 0; i < timers.size(); ++i) seconds[i] = timers[i] ? timers[i]->Time() : 0;
    return seconds;
}

/// A boost that runs already is given its whole time again, which announces no start.
bool BoostsRewound(const std::array<float, 3>& before) {
    constexpr float tick = 0.5f;
    const std::array<float, 3> now = BoostSeconds();
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] > before[i] + tick) return true;
    }
    return false;
}

bool IsOn(UIScreenType screen) {
    return UIEventManager::instance && UIEventManager::instance->GetCurrentScreen() == screen;
}

}  // namespace

void Witness::Attach() {
    grantFrame = -1;
    grantsInFrame = 0;
    advertWasWatched = false;
    rewardDueBy.reset();
    misratedSince.reset();
    rewardAfterRace = false;
    raceCallFrame = -1;
    boostDueBy.reset();
    settledOwed.reset();
    winOpen = false;
    anchor = engine::GameObject::Create("Witness");
    anchor->SurviveSceneChanges();
    GameObject* owner = anchor.Get();

    // Everything that the game hands to the player, whatever it is.
    EventManager::OnAddCoin.Add(owner, [this](double amount, bool) { CoinAdded(amount); });
    EventManager::OnAddGold.Add(owner, [this](int amount) { amount > 0 ? Grant() : void(); });
    EventManager::OnAddTicket.Add(owner, [this](int amount) { amount > 0 ? Grant() : void(); });
    EventManager::OnAddNos.Add(owner, [this](int amount) { amount > 0 ? Grant() : void(); });
    EventManager::OnRewardStarted.Add(owner, [this] { Grant(Payment::Boost); });
    EventManager::OnF1Activated.Add(owner, [this](bool on) { on ? Grant() : void(); });
    EventManager::OnClaimDailyReward.Add(owner, [this] { Grant(); });
    EventManager::OnQuestCompleted.Add(owner, [this] { Grant(); });
    EventManager::OnUpgradeButtonClicked.Add(owner, [this] { Grant(); });
    // The bonus screen hands out levels that fly to their cards, and items that it puts on the car.
    EventManager::OnInitUpgradeButtons.Add(owner, [this] { Grant(); });
    EventManager::OnDummyItemSeleceted.Add(owner, [this] { Grant(); });

    FullScreenAds& rewarded = Mediation::Get().Rewarded();
    rewarded.OnDisplayed.Add(owner, [this] {
        unlocksWhenShown = EventUnlocks();
        offerItemsWhenShown = ItemsFromOffers();
        boostsWhenShown = BoostSeconds();
    });
    rewarded.OnReceivedReward.Add(owner, [this] { advertWasWatched = true; });
    // The game pays in its own listener, which came first.
    rewarded.OnHidden.Add(owner, [this] { RewardedAdvertClosed(); });

    UIEventManager::OnClickRaceButton.Add(owner, [this] { RaceCalled(); });
    EventManager::OnLevelCompleted.Add(owner, [this] { RaceWon(); });
    EventManager::OnSceneLoaded.Add(owner, [this](Scenes scene) { scene == Scenes::DRIFT ? GarageLoaded() : void(); });
}

void Witness::Grant(Payment payment) {
    if (std::exchange(grantFrame, Time::Frame()) != grantFrame) grantsInFrame = 0;
    ++grantsInFrame;
    // Coins credited in the frame of the race's call are the advert's, paid as the race begins.
    if (grantFrame == raceCallFrame && payment == Payment::Coins) rewardAfterRace = false;
    // A boost owed from before the race is paid by its start alone: the coins of a drift in the garage pay nothing of
    // it. A start that turns out to be an advert's own, when it closes in this frame, gives the debt back.
    if (payment == Payment::Boost && boostDueBy) settledOwed = {grantFrame, *std::exchange(boostDueBy, std::nullopt)};
    rewardDueBy.reset();
}

void Witness::CoinAdded(double amount) {
    if (amount <= 0) return;
    Grant(Payment::Coins);
    if (!winOpen || !IsOn(UIScreenType::WIN)) return;
    if (++winPayments == 2)
        faults.push_back({"reward", fmt::format("a won race paid twice, the second time {}", amount)});
}

void Witness::RewardedAdvertClosed() {
    if (settledOwed && settledOwed->first == Time::Frame()) boostDueBy = settledOwed->second;
    settledOwed.reset();
    // The advert's own payment came in this frame, before this listener. A step towards an event league is announced
    // by nothing but its card, and an offer's item by nothing but the item.
    const bool paidNow = (grantFrame == Time::Frame() && grantsInFrame > 0) || EventUnlocks() > unlocksWhenShown ||
                         ItemsFromOffers() > offerItemsWhenShown || BoostsRewound(boostsWhenShown);
    if (!std::exchange(advertWasWatched, false)) {
        ++advertsClosedEarly;
        if (paidNow) faults.push_back({"reward", "a rewarded advert closed early paid its reward"});
        return;
    }
    ++advertsWatched;
    if (paidNow) return;
    rewardDueBy = Time::Unscaled() + rewardFlightSeconds;
    rewardScreen = UIEventManager::instance ? EnumName(UIEventManager::instance->GetCurrentScreen()) : "none";
    // What the placement announced for its analytics.
    rewardPlacement = AnalyticsDataContainer::Instance()->GetParameter(DataTypes::AdType).at(0).value.value_or("");
}

// A boost won in the moment before the race is called begins when the garage is back. What the race pays is no
// payment of the advert's, so the reward is looked for from then on.
void Witness::RaceCalled() {
    raceCallFrame = Time::Frame();
    if (rewardDueBy) {
        rewardAfterRace = true;
        owedPlacement = rewardPlacement;
        owedScreen = rewardScreen;
    }
    rewardDueBy.reset();
}

void Witness::RaceWon() {
    winOpen = true;
    winPayments = 0;
}

void Witness::GarageLoaded() {
    if (std::exchange(rewardAfterRace, false)) boostDueBy = Time::Unscaled() + rewardFlightSeconds;
    if (!std::exchange(winOpen, false)) return;
    if (winPayments == 0) faults.push_back({"reward", "a won race paid nothing on the way back to the garage"});
    winsPaid += winPayments > 0;
}

void Witness::Inspect() {
    // The customization menu ends every boost, so the claim-all offer's boosts wait until it is left.
    const auto menu = CustomizationManager::Instance;
    const double now = Time::Unscaled();
    for (std::optional<double>* due : {&rewardDueBy, &boostDueBy}) {
        if (*due && menu && menu->IsCustomizationEnabled) *due = now + rewardFlightSeconds;
    }
    // A boost given its whole time again announces no start; the snapshot is of the last advert, which it pays.
    if (rewardDueBy && BoostsRewound(boostsWhenShown)) rewardDueBy.reset();
    const auto unpaid = [&](std::optional<double>& due, std::string_view placement, std::string_view screen,
                            std::string_view after) {
        if (!due || now <= *due) return;
        due.reset();
        faults.push_back(
            {"reward",
             fmt::format("a rewarded advert ({}) watched to its end on the screen {} paid nothing within {} s{}",
                         placement, screen, rewardFlightSeconds, after)});
    };
    unpaid(rewardDueBy, rewardPlacement, rewardScreen, "");
    unpaid(boostDueBy, owedPlacement, owedScreen, " of the garage's return");
    InspectPurses();
    InspectRating();
}

void Witness::InspectRating() {
    const Handle<RaceDifficultyController> rating = RaceDifficultyController::instance;
    const Handle<LeagueManager> leagues = LeagueManager::instance;
    const bool garage = UIEventManager::instance && UIEventManager::instance->GetCurrentScreen() == UIScreenType::GAME;
    if (!rating || !rating->IsActiveAndEnabled() || !leagues || leagues->IsMoving() || !garage) {
        misratedSince.reset();
        return;
    }
    const LeagueSettings& league = *leagues->currentLeague;
    const auto tunings = league.QuestSettings();
    const int power = league.LeagueUpgradeSettings()->GetPowerUpgradeLevel() +
                      (tunings ? SaturatingCast(tunings->factors->Power()) : 0);
    const int car = RaceDifficultyController::GetCarDifficulty();
    const RaceDifficulty due = RateRace(power, car);
    if (rating->GetRaceDifficulty() == due) {
        misratedSince.reset();
        return;
    }
    // A rating is worked out in the frame that changes what it rests on, so one that is still wrong a moment later
    // stays wrong.
    if (!misratedSince) misratedSince = Time::Unscaled();
    if (Time::Unscaled() - *misratedSince < misratedSeconds || misratedReported) return;
    misratedReported = true;
    faults.push_back({"rating", fmt::format("the race button reads {} where a power of {} against a car of {} is {}",
                                            EnumName(rating->GetRaceDifficulty()), power, car, EnumName(due))});
}

void Witness::InspectPurses() {
    const Handle<CoinManager> wallet = CoinManager::instance;
    if (!wallet || !wallet->GetGameState()) return;
    if (!std::isfinite(wallet->money) || wallet->money < 0 || wallet->gold < 0 || wallet->nos < 0 ||
        wallet->ticket < 0) {
        faults.push_back({"money", fmt::format("the wallet holds {} money, {} gold, {} tickets and {} nitro",
                                               wallet->money, wallet->gold, wallet->ticket, wallet->nos)});
    }
    if (!LeagueManager::instance) return;
    for (const Handle<LeagueSettings>& league : LeagueManager::instance->allLeagues) {
        if (league->LeagueID < firstEventLeagueId) continue;
        const std::string text = league->LeagueMoney();
        const std::optional<double> amount = StoredAmount(text);
        if (!amount || !std::isfinite(*amount) || *amount < 0) {
            faults.push_back({"money", fmt::format("the purse of the league {} holds \"{}\"",
                                                   league->LeagueNameForAnalytics, text)});
        }
    }
}

}  // namespace tarnline::drive
