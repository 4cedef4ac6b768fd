#pragma once

#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/garage/drift/PlayerSettings.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "support/GameTest.h"

namespace tarnline {

/// The first garage with no guide and no offers to get in the way, and with round numbers: 4 s of stamina at level 1
/// that come back at 2 s a second, a drift at 66 degrees a second, and 10 payouts a lap from 0.5 s on.
class GarageTest : public GameTest {
protected:
    /// `groups` are further members of the remote configuration, each with a comma in front.
    void Boot(const std::string& groups = {}) {
        Play(R"(write remote-config.json '{"jessica_tutorial": "JessicaTutorial_Def")" + groups + "}'");
        Play("include steps/boot.steps");
        if (const auto offers = OfferControllerAB::Instance) offers->gameObject->SetActive(false);

        PlayerSettings& settings = *PlayerSettings::Current();
        settings.idleRotateSpeed = 45;
        settings.minDriftRotateSpeed = 65;
        settings.maxDriftRotateSpeed = 150;
        settings.defaultCarDriftDuration = 3.5f;
        settings.regenerationRatio = 2;
        settings.moneyCollectStartInterval = 0.5f;
        settings.moneyCollectCount = 10;
        UpgradeSettings::GetData().staminaUpgrade.effectRatio = 0.5f;
        EventManager::LoadLeague();
        driver.Wait(1);

        spy = GameObject::Create("Spy");
        spy->SurviveSceneChanges();
        On(PubSub::On<InputEventArgs>, [this](const InputEventArgs& input) {
            if (input.onMouseDown || input.onMouseUp) holding = input.onMouseDown;
        });
        On(EventManager::OnSetDriftSpeed, [this](float value) { speed = value; });
        On(EventManager::OnStaminaBarInteraction,
           [this](StaminaState state, float value) { bar = state == StaminaState::Fill ? value : 1 - value; });
        On(EventManager::OnAddCoin, [this](double coins, bool) { payouts.push_back(coins); });
    }

    template <class Handler, class... Args>
    void On(Event<Args...>& event, Handler handler) {
        event.Add(spy.Get(), handler);
    }

    void Press() { Play("press at 0.5 0.62"); }

    /// Presses, and gives the seconds until the game lets go by itself. The finger stays down.
    double HoldUntilSpent() {
        Press();
        const double start = Time::Now();
        WaitFor([this] { return !holding; });
        return Time::Now() - start;
    }

    /// The payouts of one hold.
    size_t Earn(double seconds) {
        payouts.clear();
        Press();
        driver.Wait(seconds);
        driver.Release();
        return payouts.size();
    }

    void ReloadLeague() {
        LeagueManager::instance->LoadWithAnimation();
        driver.Wait(1.5);
    }

    static Handle<GameObject> Car() { return LeagueManager::instance->currentCar; }

    static constexpr double fewFrames = 0.06;

    Handle<GameObject> spy;
    /// As a listener that subscribed last sees it.
    bool holding = false;
    float speed = 0;
    /// The share of stamina that the bar shows.
    float bar = 1;
    std::vector<double> payouts;
};

}  // namespace tarnline
