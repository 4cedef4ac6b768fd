/*
 * Kills the game at random moments and checks that its store survives. `Trial` runs in the parent:
 * it launches a spree as a child process, kills it, and compares the store on disk with the ledger
 * that the child wrote. `Spender` is the playing side, which wraps the game's store in a
 * `LedgerStore` and marks the ledger once it reaches the garage. The two share only the data
 * folder and the ledger file, and the parent reads the store only after the child is dead.
 */
#include "drive/Endure.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "drive/Child.h"
#include "drive/Controls.h"
#include "drive/FairPlayer.h"
#include "drive/Ledger.h"
#include "drive/Purchases.h"
#include "engine/math/Random.h"
#include "engine/storage/DiskStore.h"
#include "engine/ui/Interface.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline::drive {

using namespace engine;
using Report = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

/// Of game time.
constexpr double startLimitSeconds = 120;
/// A start that takes longer than this, in the wall's time, is a hang.
constexpr double startHangSeconds = 60;
// Also bounds how late a kill can come after the life drawn for it.
constexpr auto pollInterval = std::chrono::milliseconds(2);
constexpr size_t mostExamples = 12;

// How a spree spends its time, as shares of its actions; the rest is the fair player's.
constexpr float randomTapShare = 0.15f;
// The shares are laid end to end on one roll from 0 to 1: below 0.15 taps at random, from there to
// 0.18 goes away, and the remaining 0.82 is fair play.
constexpr float timeAwayShare = 0.03f;
constexpr float shortestAwaySeconds = 600;
// Longer than a day, so that some absences are sure to cross into a new one.
constexpr float longestAwaySeconds = 26 * 3600;
constexpr double calendarSeconds = 1;

// The managers are null until the game has made them, so this can be asked before the first start.
bool InTheGarage() {
    return LeagueManager::instance && UIEventManager::instance &&
           UIEventManager::instance->GetCurrentScreen() == UIScreenType::GAME;
}

fs::path MakeFolder() {
    // `mkdtemp` writes the chosen name over the X's, so the pattern must be a string that can be
    // changed.
    std::string pattern = (fs::temp_directory_path() / "tarnline-endure-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a folder for the trial");
    return pattern;
}

// Holds no more than `lines` lines once each is read, however long the file. A file that cannot be
// opened gives an empty text.
std::string Tail(const fs::path& file, size_t lines) {
    std::ifstream stream(file);
    std::vector<std::string> kept;
    for (std::string line; std::getline(stream, line);) {
        kept.push_back(line);
        if (kept.size() > lines) kept.erase(kept.begin());
    }
    std::string joined;
    for (const std::string& line : kept) joined += line + '\n';
    return joined;
}

/// The keys on which two states differ, for a report.
std::string Difference(const SpelledValues& found, const SpelledValues& expected) {
    // Two passes are needed: the first finds changed and surplus keys, the second missing ones.
    // Found {a:1, b:2} against expected {a:1, b:3, c:4} gives "b, c".
    std::vector<std::string> keys;
    for (const auto& [key, value] : found) {
        const auto other = expected.find(key);
        if (other == expected.end() || other->second != value) keys.push_back(key);
    }
    for (const auto& [key, value] : expected) {
        if (!found.contains(key)) keys.push_back(key);
    }
    return fmt::format("{}", fmt::join(keys, ", "));
}

// One series of kills on one data folder. The store is not reset between rounds, so each spree
// starts from what the last kill left.
class Trial {
public:
    Trial(const DriverSetup& setup, double longestLifeSeconds)
        : setup(setup),
          folder(MakeFolder()),
          data(setup.dataFolder.empty() ? folder / "data" : setup.dataFolder),
          longestLife(longestLifeSeconds),
          random(setup.seed) {}

    // The folder stays when there were faults, as the logs and ledgers in it are the evidence. The
    // error code keeps a failed removal from throwing out of a destructor.
    ~Trial() {
        std::error_code ignored;
        if (faultCount == 0) fs::remove_all(folder, ignored);
    }

    Report Run(int kills) {
        // With 3 kills this runs rounds 0 to 2, and round 3 below is the extra one, so four sprees
        // are launched.
        for (int round = 0; round < kills; ++round) KillOnce(round);
        // The last kill must leave a game that starts, too.
        const bool started = KillOnce(kills, true);
        Report report{{"kills", kills},
                      {"starts", starts},
                      {"killed_in_start_up", killedInStartUp},
                      {"commits", audit.Commits()},
                      {"most_commits_lost", mostLost},
                      {"seen", audit.Seen()},
                      {"faults", faultCount},
                      {"failed", faultCount == 0 && started ? 0 : 1}};
        if (faultCount > 0) {
            report["examples"] = faults;
            report["kept"] = folder.string();
        }
        return report;
    }

private:
    /// Gives whether the spree reached the garage.
    bool KillOnce(int round, bool waitForStart = false) {
        const fs::path ledgerFile = folder / "ledger.jsonl";
        const fs::path logFile = folder / "spree.log";
        // Or the last spree's marks would be read as this one's.
        fs::remove(ledgerFile);
        const pid_t spree = Launch(round, ledgerFile, logFile);
        const auto born = std::chrono::steady_clock::now();
        // Counted from the launch, so a short life kills the game while it is still starting up.
        // That is counted, not a fault.
        const auto life = std::chrono::duration<double>(random.Range(0.0f, static_cast<float>(longestLife)));

        int status = 0;
        bool died = false;
        for (;;) {
            // With `WNOHANG` this gives 0 while the child runs. Once it gives the child's id the
            // child is reaped, and the id must not be killed or waited for again.
            if (waitpid(spree, &status, WNOHANG) == spree) {
                died = true;
                break;
            }
            const auto age = std::chrono::steady_clock::now() - born;
            if (waitForStart ? Ledger::Read(ledgerFile).marks.size() > 0 : age >= life) break;
            // The age is tested first, so an ordinary round does not read the ledger at every poll
            // during its first minute.
            if (age > std::chrono::duration<double>(startHangSeconds) && Ledger::Read(ledgerFile).marks.empty()) {
                Fault(round, "the game did not reach the garage within a minute");
                break;
            }
            std::this_thread::sleep_for(pollInterval);
        }
        if (!died) {
            kill(spree, SIGKILL);
            // Waits until the process is truly gone, so that nothing still writes to the store or
            // the ledger when they are read.
            waitpid(spree, &status, 0);
        }
        if (died) Fault(round, "the spree ended by itself:\n" + Tail(logFile, 8));

        const Ledger ledger = Ledger::Read(ledgerFile);
        const bool ready = !ledger.marks.empty();
        starts += ready;
        killedInStartUp += !ready;
        const int64_t faultsBefore = faultCount;
        CheckTheStore(round, ledger);
        for (const std::string& fault : audit.Check(ledger)) Fault(round, fault);
        // The next round removes the ledger, so a copy is kept under this round's number.
        if (faultCount > faultsBefore) fs::copy_file(ledgerFile, folder / fmt::format("ledger-{}.jsonl", round));
        return ready;
    }

    pid_t Launch(int round, const fs::path& ledgerFile, const fs::path& logFile) {
        // Gives each round its own repeatable seed: seed 7 in round 12 plays with 7012. Past round
        // 999 the numbers run into those of the next seed.
        return drive::Launch({.words = {"tarnline-drive", "spree", "--data-dir", data.string(), "--seed",
                                        fmt::to_string(setup.seed * 1000 + round), "--ledger", ledgerFile.string()},
                              .log = logFile});
    }

    /// What the store holds must be a state that the game committed; the newer, the better.
    void CheckTheStore(int round, const Ledger& ledger) {
        SpelledValues stored;
        try {
            stored = SpellAll(DiskStore(data).Load());
        } catch (const std::exception& error) {
            return Fault(round, fmt::format("the store cannot be opened after the kill: {}", error.what()));
        }
        // A load that returns is not proof enough: a file with this word in its name also counts
        // as a fault.
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            if (entry.path().filename().string().find("unreadable") != std::string::npos) {
                return Fault(round, "the kill left a store that cannot be read");
            }
        }
        // A kill before the first recorded state leaves nothing to compare with.
        if (ledger.states.empty()) return;
        // Searches from the newest state back, so the distance is the number of later commits
        // lost. With states A, B, C, a store holding B lost one and a store holding C none.
        const auto found = std::find(ledger.states.rbegin(), ledger.states.rend(), stored);
        if (found == ledger.states.rend()) {
            return Fault(round, "the store holds a state that the game never committed; it differs from the last in " +
                                    Difference(stored, ledger.states.back()));
        }
        mostLost = std::max<int64_t>(mostLost, found - ledger.states.rbegin());
    }

    // Counts every fault but prints and keeps only the first twelve, so `faultCount`, not the size
    // of `faults`, decides the result.
    void Fault(int round, const std::string& what) {
        ++faultCount;
        if (faults.size() == mostExamples) return;
        const std::string line = fmt::format("kill {}: {}", round, what);
        fmt::print(stderr, "{}\n", line);
        faults.push_back(line);
    }

    const DriverSetup setup;
    const fs::path folder;
    const fs::path data;
    const double longestLife;
    RandomStream random;
    Audit audit;
    /// The first few, of all.
    std::vector<std::string> faults;
    int64_t faultCount = 0;
    int starts = 0;
    int killedInStartUp = 0;
    int64_t mostLost = 0;
};

// Holds `driver` and `player` as optionals because `wrapStore` must be set before the driver
// copies the setup. The lambda captures `this`, so an object must stay where it was built.
class Spender {
public:
    Spender(DriverSetup setup, const fs::path& ledgerFile) : random(setup.seed) {
        if (!ledgerFile.empty()) {
            setup.wrapStore = [this, ledgerFile](std::shared_ptr<Store> store) {
                // Runs when the game starts, not here, so `ledger` stays null until then.
                ledger = std::make_shared<LedgerStore>(std::move(store), ledgerFile);
                return ledger;
            };
        }
        driver.emplace(setup);
        player.emplace(*driver);
    }

    Report Run(double minutes) {
        // The way in may pass the start screen, the guide's first words and the offline earnings.
        while (!InTheGarage()) {
            // Measured in frames played. A start that hangs inside a frame never gets here, and is
            // left to the parent's wall clock.
            if (driver->SecondsPlayed() > startLimitSeconds) throw Failure("the game did not reach the garage");
            std::ignore = player->Act();
        }
        // The parent takes this mark as proof of a start, so it must not be written before the
        // garage is reached.
        if (ledger) ledger->Mark("ready");
        // Zero or fewer minutes plays on until something throws or the process is killed. Time
        // away does not count, but the way in does.
        while (minutes <= 0 || driver->SecondsPlayed() < minutes * 60) {
            const float roll = random.Value();
            if (roll < randomTapShare) {
                TapAControl();
            } else if (roll < randomTapShare + timeAwayShare) {
                driver->Pause(random.Range(shortestAwaySeconds, longestAwaySeconds));
                VisitTheCalendar();
            } else {
                std::ignore = player->Act();
            }
        }
        // Quits before reporting, so that a fault while shutting down still throws.
        driver->Quit();
        return {{"failed", 0}, {"minutes", driver->SecondsPlayed() / 60}};
    }

private:
    /// A day away may have brought a gift. The fair player closes the calendar again.
    void VisitTheCalendar() {
        // The order matters: the gift can be collected only after the first tap has opened the
        // calendar, and without a button or a gift the visit ends there.
        for (const std::string_view control : {"CalendarButton", "Collect"}) {
            if (!CanTap(control)) return;
            driver->Tap(TouchPoint(control));
            driver->Wait(calendarSeconds);
        }
    }

    void TapAControl() {
        const auto controls = PlayersControls();
        if (controls.empty()) return;
        const GameObject& control = *controls[static_cast<size_t>(random.Range(0, static_cast<int>(controls.size())))];
        // The point is worked out before the tap runs any frame, as the game may remove the
        // control in answer to it.
        driver->Tap(Interface::ProbeControl(control).point);
    }

    RandomStream random;
    std::shared_ptr<LedgerStore> ledger;
    // Declared before `player`, which is given a reference to it, so that the player is destroyed
    // first.
    std::optional<Driver> driver;
    std::optional<FairPlayer> player;
};

}  // namespace

Report Spree(const DriverSetup& setup, const fs::path& ledger, double minutes) {
    return Spender(setup, ledger).Run(minutes);
}

Report Endure(const DriverSetup& setup, int kills, double longestLifeSeconds) {
    return Trial(setup, longestLifeSeconds).Run(kills);
}

}  // namespace tarnline::drive
