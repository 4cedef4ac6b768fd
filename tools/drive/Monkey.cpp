#include "drive/Monkey.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "drive/Controls.h"
#include "drive/FairPlayer.h"
#include "drive/Witness.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Json.h"
#include "engine/ui/Interface.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/race/opponent/RaceDifficultyController.h"
#include "game/services/config/QuarrowABModule.h"
#include "game/services/outside/local/HouseAdvert.h"
#include "game/services/outside/local/LocalRemoteConfig.h"
#include "game/services/outside/local/Outages.h"

namespace tarnline::drive {
namespace {

using Report = nlohmann::ordered_json;
using engine::SceneManager;

constexpr int actionsPerBurst = 120;
/// So long without a race, or a level of power towards one, and the player is stuck.
constexpr double recoveryLimitSeconds = 20 * 60;
/// After a touch, so long is watched frame by frame for a scene or a screen that begins to change.
constexpr double transitionWatchSeconds = 1.5;
/// Once one has begun, each of so many frames has that chance of a tap.
constexpr int transitionTapFrames = 30;
constexpr float transitionTapChance = 0.3f;
/// Beyond this the run is hopeless, and its report long enough.
constexpr int mostFaults = 40;
constexpr double advertLimitSeconds = 10;
constexpr Outage mishaps[] = {Outage::AdvertLoad,   Outage::AdvertDisplay, Outage::Analytics,
                              Outage::RemoteConfig, Outage::Billboard,     Outage::RemoteConfigThrottled};

std::string_view NameOf(StartSave start) {
    return start == StartSave::Fresh ? "fresh" : "advanced";
}

double Rounded(double value) {
    return std::round(value * 10) / 10;
}

/// The groups of the test whose group is `member`: the enum lists each test's groups together, its default first.
std::vector<ABGroups> GroupsOfTheTest(ABGroups member) {
    const auto& all = engine::EnumMembers<ABGroups>();
    auto at = std::ranges::find(all, static_cast<int>(member), &engine::EnumMember::value);
    const auto isDefault = [](const engine::EnumMember& group) { return group.name.ends_with("_Def"); };
    while (at != all.begin() && !isDefault(*at)) --at;
    std::vector<ABGroups> groups{static_cast<ABGroups>(at->value)};
    for (++at; at != all.end() && !isDefault(*at); ++at) groups.push_back(static_cast<ABGroups>(at->value));
    return groups;
}

bool IsAdvertUp() {
    return static_cast<bool>(FindObjectOfType<HouseAdvert>());
}

class Rampage {
public:
    explicit Rampage(const MonkeySetup& setup)
        : setup(setup),
          start(setup.start.value_or(setup.driver.seed % 2 ? StartSave::Advanced : StartSave::Fresh)),
          driver(setup.driver),
          random(setup.driver.seed) {}

    Report Run() {
        try {
            Prepare();
            while (driver.SecondsPlayed() < setup.minutes * 60 && std::ssize(faults) < mostFaults) {
                for (int action = 0; action < actionsPerBurst; ++action) Guarded([this] { ActAtRandom(); });
                Guarded([this] { FinishARace(); });
            }
            Guarded([this] { driver.Quit(); });
        } catch (const std::exception& error) {
            Note("broken", error.what());
        }
        return Summary();
    }

private:
    bool Chance(float probability) { return random.Value() < probability; }
    template <class Item>
    const Item& OneOf(const std::vector<Item>& items) {
        return items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))];
    }

    /// Puts the chosen save on the phone, and the A/B groups in its remote configuration. The tests are content, which
    /// only a running game has read, so the game starts once and quits before it has seen its groups.
    void Prepare() {
        if (start == StartSave::Advanced) {
            const std::filesystem::path save = setup.saves / "advanced";
            EnsureAdvancedSave(save);
            std::filesystem::copy(
                save, driver.device->Folder(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        if (!driver.WaitUntil([] { return static_cast<bool>(QuarrowABModule::Instance); }, advertLimitSeconds))
            throw Failure("the game has no A/B tests");
        const std::vector<ABKeyValue> tests = QuarrowABModule::Instance->abKeyValues;
        driver.Quit();

        engine::JsonObject values;
        experiment = static_cast<int>(random.Range(0, static_cast<int>(tests.size())));
        values.push_back({"ab_index", std::to_string(tests[static_cast<size_t>(experiment)].ab_index)});
        for (const ABKeyValue& test : tests) {
            const ABGroups group = OneOf(GroupsOfTheTest(test.value));
            groups[test.key] = EnumName(group);
            values.push_back({test.key, std::string(EnumName(group))});
        }
        experimentKey = tests[static_cast<size_t>(experiment)].key;
        std::ofstream(driver.device->Folder() / LocalRemoteConfig::fileName) << engine::ToJson(values);
        Attend();
    }

    /// Runs one step of the monkey. A fault that the engine caught is noted, and the game goes on as a player's would.
    void Guarded(const std::function<void()>& step) {
        try {
            step();
            Attend();
        } catch (const Failure& failure) {
            Note("exception", failure.what());
        } catch (const std::exception& error) {
            Note("exception", error.what());
        }
    }

    /// A fault seen again only counts up.
    void Note(std::string_view kind, std::string_view what) {
        const auto seen = std::ranges::find_if(faults, [&](const Report& fault) { return fault["what"] == what; });
        if (seen != faults.end()) {
            (*seen)["times"] = seen->value("times", 1) + 1;
            return;
        }
        faults.push_back({{"minute", Rounded(driver.SecondsPlayed() / 60)}, {"kind", kind}, {"what", what}});
        if (driver.IsRunning() && !picture) {
            picture = true;
            faults.back()["picture"] = driver.TakePicture(fmt::format("monkey-{}-fault", setup.driver.seed)).string();
        }
    }

    /// Keeps the witness on the running game, and hears what it and the log have found.
    void Attend() {
        if (driver.IsRunning() && driver.Starts() != witnessedStart) {
            witnessedStart = driver.Starts();
            witness.Attach();
            ListenForTransitions();
        }
        if (driver.IsRunning()) {
            witness.Inspect();
            if (UIEventManager::instance) screens.emplace(EnumName(UIEventManager::instance->GetCurrentScreen()));
        }
        for (const Witness::Finding& fault : witness.TakeFaults()) Note(fault.kind, fault.what);
        // A stored record that cannot be read is an exception that the game caught.
        for (const engine::LogEntry& error : driver.TakeErrors()) {
            if (error.message.find("is damaged") != std::string::npos) Note("exception", error.message);
        }
    }

    void ListenForTransitions() {
        GameObject* owner = witness.Anchor().Get();
        const auto begins = [this] { transitionBegan = true; };
        EventManager::OnChangeScene.Add(owner, begins);
        UIEventManager::OnChangeScreen.Add(owner, begins);
        SceneManager::OnSceneLoaded.Add(owner, begins);
    }

    void ActAtRandom() {
        driver.Wait(Chance(0.5f) ? 0.05 : random.Range(0.1f, 1.0f));
        // Only what this action starts is chased.
        transitionBegan = false;
        if (IsAdvertUp() && Chance(0.5f)) {
            EndTheAdvert();
        } else if (Chance(0.005f)) {
            driver.Restart();
            ChaseTransitions();
        } else if (Chance(0.01f)) {
            driver.Pause(random.Range(1.0f, 4 * 3600.0f));
            ChaseTransitions();
        } else if (Chance(0.02f)) {
            const Outage which = mishaps[random.Range(0, std::ssize(mishaps))];
            Chance(0.5f) ? driver.outages->Begin(which) : driver.outages->End(which);
        } else if (Chance(0.02f)) {
            driver.network->connected = Chance(0.7f);
        } else if (Chance(0.2f)) {
            driver.Press(AnyPoint());
            driver.Wait(random.Range(0.0f, 2.0f));
            driver.Release();
        } else {
            TapAControl();
            ChaseTransitions();
        }
    }

    /// Closes the advert early, or sits through it and closes it then, as often as not with a second tap on top.
    void EndTheAdvert() {
        const bool watch = Chance(0.5f);
        const std::string_view button = watch ? "AdvertDone" : "AdvertClose";
        if (!driver.WaitUntil([&] { return CanTap(button); }, advertLimitSeconds)) return;
        const Vec2 point = TouchPoint(button);
        driver.Tap(point);
        if (Chance(0.5f)) driver.Tap(point);
        ChaseTransitions();
    }

    /// Anywhere a player may touch. A random touch would in time find the developer's console, whose cheats the
    /// witness would take for the game's own payments, as it does for a control.
    Vec2 AnyPoint() {
        constexpr int draws = 20;
        Vec2 point;
        for (int draw = 0; draw < draws; ++draw) {
            point = Vec2(random.Value(), random.Value()) * Vec2(Screen::Size());
            if (IsPlayersPoint(point)) break;
        }
        return point;
    }

    void TapAControl() {
        const auto controls = PlayersControls();
        if (controls.empty()) return;
        const GameObject& control = *OneOf(controls);
        Log::Info("The monkey taps " + control.Path());
        const Vec2 point = Interface::ProbeControl(control).point;
        driver.Tap(point);
        if (Chance(0.2f)) driver.Tap(point);
    }

    /// Frame by frame, while a scene loads or a screen changes, taps whatever can be tapped: the changes are where a
    /// second press finds the game between two states.
    void ChaseTransitions() {
        int framesLeft = 0;
        for (int frame = 0; frame < transitionWatchSeconds * engine::Time::framesPerSecond; ++frame) {
            if (std::exchange(transitionBegan, false)) {
                if (framesLeft == 0) ++transitions;
                framesLeft = transitionTapFrames;
            }
            const bool changing = framesLeft > 0;
            if (changing) --framesLeft;
            if (!changing || !Chance(transitionTapChance)) {
                driver.Step();
                continue;
            }
            ++transitionTaps;
            if (Chance(0.5f)) {
                TapAControl();
            } else {
                driver.Tap(AnyPoint());
            }
        }
    }

    void FinishARace() {
        driver.network->connected = true;
        for (const Outage which : mishaps) driver.outages->End(which);
        FairPlayer player(driver);
        double limit = driver.SecondsPlayed() + recoveryLimitSeconds;
        // Far past the end of a league's table the rivals outgrow a player who has not raced for a while, and the
        // way back to a race that it would take on is a slow climb of levels: slow, but no dead end. Only that climb
        // earns more time: a race button rated for a race that the player would take, and that holds no race, is
        // stuck however many levels come in.
        std::optional<std::pair<int, int>> progress = PowerInLeague();
        while (!player.Act().has_value()) {
            Attend();
            if (const auto now = PowerInLeague(); now && progress && now->first == progress->first &&
                                                  now->second > progress->second && RatedOutOfReach()) {
                limit = driver.SecondsPlayed() + recoveryLimitSeconds;
            }
            if (const auto now = PowerInLeague()) progress = now;
            if (driver.SecondsPlayed() > limit) {
                Note("stuck", "a race can no longer be finished: " + DescribeTheScene());
                driver.Restart();
                return;
            }
        }
        ++races;
    }

    /// The current league and its power level, while the garage is up.
    static std::optional<std::pair<int, int>> PowerInLeague() {
        if (!LeagueManager::instance || LeagueManager::instance->IsMoving()) return std::nullopt;
        return std::pair(LeagueManager::CurrentLeagueID(), UpgradeSettings::GetData().powerUpgrade.level);
    }

    /// Whether the race button rates the next race as one that the fair player will not take on.
    static bool RatedOutOfReach() {
        const Handle<RaceDifficultyController> rating = RaceDifficultyController::instance;
        return rating && rating->GetRaceDifficulty() == RaceDifficulty::IMPOSSIBLE;
    }

    /// What a person would need to know to see why the player can go no further.
    static std::string DescribeTheScene() {
        std::string controls;
        for (const Handle<GameObject>& control : ReachableControls()) controls += " " + control->Name();
        const Handle<UIEventManager> screens = UIEventManager::instance;
        const Handle<LeagueManager> leagues = LeagueManager::instance;
        return fmt::format("scene {}, screen {}, league {}{}, time scale {}; can tap{}", SceneManager::ActiveName(),
                           screens ? EnumName(screens->GetCurrentScreen()) : "none", LeagueManager::CurrentLeagueID(),
                           leagues && leagues->IsMoving() ? " (moving)" : "", engine::Time::Scale(), controls);
    }

    Report Summary() const {
        return {{"failed", faults.empty() ? 0 : 1},
                {"seed", setup.driver.seed},
                {"start", NameOf(start)},
                {"ab_experiment", experimentKey},
                {"ab_group", groups.contains(experimentKey) ? groups.at(experimentKey) : ""},
                {"ab_groups", groups},
                {"minutes", Rounded(driver.SecondsPlayed() / 60)},
                {"races", races},
                {"restarts", std::max(0, driver.Starts() - 2)},
                {"transitions_hit", transitions},
                {"transition_taps", transitionTaps},
                {"adverts_watched", witness.AdvertsWatched()},
                {"adverts_closed_early", witness.AdvertsClosedEarly()},
                {"wins_paid", witness.WinsPaid()},
                {"screens_seen", screens},
                {"faults", faults}};
    }

    const MonkeySetup setup;
    const StartSave start;
    Driver driver;
    engine::RandomStream random;
    Witness witness;
    int witnessedStart = 0;

    int experiment = 0;
    std::string experimentKey;
    std::map<std::string, std::string> groups;

    std::set<std::string> screens;
    int races = 0;
    bool transitionBegan = false;
    int transitions = 0;
    int transitionTaps = 0;
    Report faults = Report::array();
    bool picture = false;
};

}  // namespace

Report Monkey(const MonkeySetup& setup) {
    return Rampage(setup).Run();
}

}  // namespace tarnline::drive
