#include "drive/Monkey.h"

#include <set>

#include <nlohmann/json.hpp>

#include "drive/Controls.h"
#include "drive/FairPlayer.h"
#include "engine/ui/Interface.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/services/outside/local/Outages.h"

namespace tarnline::drive {
namespace {

using Report = nlohmann::ordered_json;

constexpr int actionsPerBurst = 120;
constexpr double recoveryLimitSeconds = 20 * 60;
constexpr Outage mishaps[] = {Outage::AdvertLoad, Outage::AdvertDisplay, Outage::Analytics, Outage::RemoteConfig};

class Rampage {
public:
    explicit Rampage(const DriverSetup& setup) : driver(setup), random(setup.seed) {}

    Report Run(double minutes) {
        Report report{{"faults", 0}};
        try {
            while (driver.SecondsPlayed() < minutes * 60) {
                for (int action = 0; action < actionsPerBurst; ++action) ActAtRandom();
                FinishARace();
            }
            driver.Quit();
        } catch (const std::exception& error) {
            report = {
                {"faults", 1}, {"failed", 1}, {"error", error.what()}, {"at_minute", driver.SecondsPlayed() / 60}};
            if (driver.IsRunning()) report["picture"] = driver.TakePicture("monkey-failed").string();
        }
        report["races"] = races;
        report["screens_seen"] = screens;
        return report;
    }

private:
    bool Chance(float probability) { return random.Value() < probability; }

    void ActAtRandom() {
        driver.Wait(Chance(0.5f) ? 0.05 : random.Range(0.1f, 1.0f));
        if (Chance(0.005f)) {
            driver.Restart();
        } else if (Chance(0.01f)) {
            driver.Pause(random.Range(1.0f, 4 * 3600.0f));
        } else if (Chance(0.02f)) {
            const Outage which = mishaps[random.Range(0, std::ssize(mishaps))];
            Chance(0.5f) ? driver.outages->Begin(which) : driver.outages->End(which);
        } else if (Chance(0.02f)) {
            driver.network->connected = Chance(0.7f);
        } else if (Chance(0.2f)) {
            driver.Press(Vec2(random.Value(), random.Value()) * Vec2(Screen::Size()));
            driver.Wait(random.Range(0.0f, 2.0f));
            driver.Release();
        } else {
            TapAControl();
        }
        Inspect();
    }

    void TapAControl() {
        auto controls = ReachableControls();
        // No player finds the developer's tools, and they mint money.
        std::erase_if(controls,
                      [](const auto& control) { return control->Path().find("Develop") != std::string::npos; });
        if (controls.empty()) return;
        const GameObject& control = *controls[static_cast<size_t>(random.Range(0, static_cast<int>(controls.size())))];
        Log::Info("The monkey taps " + control.Path());
        const Vec2 point = Interface::ProbeControl(control).point;
        driver.Tap(point);
        if (Chance(0.2f)) driver.Tap(point);
    }

    void Inspect() {
        if (UIEventManager::instance) screens.emplace(EnumName(UIEventManager::instance->GetCurrentScreen()));
        const Handle<CoinManager> wallet = CoinManager::instance;
        if (!wallet) return;
        if (!std::isfinite(wallet->money) || wallet->money < 0 || wallet->gold < 0 || wallet->nos < 0) {
            throw Failure(fmt::format("the wallet holds {} money, {} gold and {} nitro", wallet->money, wallet->gold,
                                      wallet->nos));
        }
    }

    void FinishARace() {
        driver.network->connected = true;
        for (const Outage which : mishaps) driver.outages->End(which);
        FairPlayer player(driver);
        const double limit = driver.SecondsPlayed() + recoveryLimitSeconds;
        while (!player.Act().has_value()) {
            Inspect();
            if (driver.SecondsPlayed() > limit) throw Failure("a race can no longer be finished");
        }
        ++races;
    }

    Driver driver;
    engine::RandomStream random;
    std::set<std::string> screens;
    int races = 0;
};

}  // namespace

Report Monkey(const DriverSetup& setup, double minutes) {
    return Rampage(setup).Run(minutes);
}

}  // namespace tarnline::drive
