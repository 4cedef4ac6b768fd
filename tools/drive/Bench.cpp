/*
 * Measures what the game costs and returns the figures as one ordered report. Each of the game's
 * measures builds a Driver of its own, plays to the place it needs and times frames there, or
 * times a long stretch of play. A frame is timed in parts: the step and the building of the
 * display list first, then submitting, then finishing. The measures run one after another, so they
 * do not compete for the processor.
 */
#include "drive/Bench.h"

#include <ctime>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "app/Display.h"
#include "drive/Allocations.h"
#include "drive/EngineBench.h"
#include "drive/FairPlayer.h"
#include "drive/Journey.h"
#include "drive/Samples.h"
#include "engine/render/FragmentTally.h"
#include "engine/scene/SceneManager.h"
#include "game/core/boot/Scenes.h"
#include "game/core/storage/SaveHelper.h"
#include "game/economy/tunings/Quest.h"

namespace tarnline::drive {

using namespace engine;

namespace {

using Report = nlohmann::ordered_json;

// Also how many frames a new scene must have been active before LongestFrameUntil stops.
constexpr int warmUpFrames = 30;
constexpr int drawnFrames = 300;
// In game time, as it is counted in frames; a slow machine gets no fewer of them.
constexpr double sceneLimitSeconds = 5;
constexpr double undrawnSeconds = 300;

/// Its stored keys, which the ladder's content names.
constexpr struct {
    int id = 9;
    std::string_view available = "LeagueDIVINEAvKey";
    std::string_view tunings = "DivineQuests";
} richestLeague;

/// The processor time of all the program's threads, those of a software rasteriser included.
double ProcessMilliseconds() {
    // This adds up over threads, so it can grow faster than the wall clock.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

bool IsActive(Scenes scene) {
    return SceneManager::ActiveBuildIndex() == static_cast<int>(scene);
}

void Play(Driver& driver, const std::string& steps) {
    Journey(steps, {}).Play(driver);
}

// Fills the display list without submitting it, so that this work can be timed apart from the
// drawing.
void BuildPicture(Driver& driver) {
    driver.GetDisplay().list.Build(Screen::Size());
}

void FinishPicture(Driver& driver) {
    Display& display = driver.GetDisplay();
    display.graphics.Submit(display.list);
    display.graphics.Finish();
}

void StepAndDraw(Driver& driver) {
    driver.Step();
    BuildPicture(driver);
    FinishPicture(driver);
}

/// The fragments that the last frame shades, in screens, by what shades them.
Report CountFragments(Driver& driver) {
    // Builds the list again from the current state, without stepping the game.
    Display& display = driver.GetDisplay();
    BuildPicture(driver);
    const FragmentTally tally = FragmentTally::Of(display.graphics.CountFragments(display.list));
    return {{"opaque", Rounded(tally.opaque)},
            {"sky", Rounded(tally.sky)},
            {"blended", Rounded(tally.blended)},
            {"interface", Rounded(tally.screen)},
            {"total", Rounded(tally.Total())}};
}

/// Also leaves a picture of the scene's last frame, and one of its fragments, in the picture folder.
Report MeasureScene(Driver& driver, const std::string& name) {
    // These frames are left out of the samples, so that work done once on entering a scene does
    // not count as its usual cost.
    for (int frame = 0; frame < warmUpFrames; ++frame) StepAndDraw(driver);

    Samples cpu, whole, threads, submitted, finished, allocations, drawCalls, triangles;
    Display& display = driver.GetDisplay();
    for (int frame = 0; frame < drawnFrames; ++frame) {
        // The counters are read before the stopwatch starts, which keeps reading them out of the
        // frame's time.
        const int64_t before = AllocationCount();
        const double processBefore = ProcessMilliseconds();
        const Stopwatch watch;
        driver.Step();
        BuildPicture(driver);
        const double cpuMilliseconds = watch.Milliseconds();
        // Read before submitting, so it covers the step and the list. It counts this thread alone,
        // while the processor time below takes in every thread.
        const int64_t allocated = AllocationCount() - before;
        display.graphics.Submit(display.list);
        const double submittedAt = watch.Milliseconds();
        display.graphics.Finish();
        whole.Add(watch.Milliseconds());
        // The watch runs on through the frame, so each part is a difference. With the list done at
        // 4 ms and submitted at 6, submitting took 2.
        submitted.Add(submittedAt - cpuMilliseconds);
        finished.Add(watch.Milliseconds() - submittedAt);
        threads.Add(ProcessMilliseconds() - processBefore);

        const DrawStatistics statistics = driver.GetDisplay().list.Statistics();
        cpu.Add(cpuMilliseconds);
        allocations.Add(static_cast<double>(allocated));
        drawCalls.Add(statistics.drawCalls);
        triangles.Add(statistics.triangles);
    }
    // Medians show the usual frame, the 99th percentile the slow ones, and the maxima the heaviest
    // picture. Fragments and pictures are taken after the loop, so their cost is in none of the
    // samples.
    return {{"cpu_ms_p99", Rounded(cpu.Percentile(99))},
            {"frame_ms_p50", Rounded(whole.Median())},
            {"submit_ms_p50", Rounded(submitted.Median())},
            {"finish_ms_p50", Rounded(finished.Median())},
            {"threads_ms_p50", Rounded(threads.Median())},
            {"draw_calls", std::lround(drawCalls.Max())},
            {"triangles", std::lround(triangles.Max())},
            {"allocations_p50", std::lround(allocations.Median())},
            {"fragments", CountFragments(driver)},
            {"pictures", {driver.TakePicture(name).string(), driver.TakeOverdrawPicture(name + "-overdraw").string()}}};
}

/// Game time over wall time, with drawing off, as a fair player plays.
double RealtimeMultiple(const DriverSetup& setup) {
    Driver driver(setup);
    FairPlayer player(driver);
    // Starts once the driver and the player exist, so setting them up does not lower the multiple.
    const Stopwatch watch;
    while (driver.SecondsPlayed() < undrawnSeconds) player.Act();
    // 300 seconds played in 10 give 30.
    return driver.SecondsPlayed() / watch.Seconds();
}

/// The game's own work in the longest frame, until that scene has been active for a moment.
double LongestFrameUntil(Driver& driver, Scenes scene) {
    double longest = 0;
    // The frames before the change count too, so the one that loads the new scene is among those
    // compared. Only frames in which the scene is active bring the end closer.
    for (int frame = 0, since = 0; since < warmUpFrames; ++frame, since += IsActive(scene)) {
        // The limit covers the whole wait, including the frames after the change.
        if (frame > sceneLimitSeconds * Time::framesPerSecond) throw Failure("the scene did not change");
        const Stopwatch watch;
        driver.Step();
        BuildPicture(driver);
        longest = std::max(longest, watch.Milliseconds());
    }
    return longest;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the highest value in the life of the process and never
    // falls again.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The top of the ladder with every tuning bought: the dearest car, with all its parts, in the richest garage.
void SeedTheRichestLeague(Driver& driver) {
    constexpr int tuningsPerLeague = 9;
    AllQuestState tunings;
    // The ids run from 0 to 8, each marked as bought.
    for (int id = 0; id < tuningsPerLeague; ++id) tunings.quests.push_back({id, true});
    driver.Seed(std::string(richestLeague.tunings), SaveHelper::Serialize(tunings));
    driver.Seed("PlayerCurrentLeague", richestLeague.id);
    driver.Seed(std::string(richestLeague.available), 1);
}

Report MeasureGame(const DriverSetup& setup) {
    Report report;
    Driver driver(setup);
    // The save must be in place before the boot below, which starts from it.
    SeedTheRichestLeague(driver);
    Play(driver, "skip-guide \n seed MyFirstTime 1 \n seed Tutorial_New 1 \n seed AlreadyAskedNotif 1");
    // Starts after the seeding, so boot_s covers the way from the first step to the active garage.
    const Stopwatch boot;
    // As in the game: the window is opened first, and each frame is shown if its pictures are decoded.
    Display& display = driver.GetDisplay();
    driver.Step();
    for (int frame = 0; !IsActive(Scenes::DRIFT); ++frame) {
        if (frame > sceneLimitSeconds * Time::framesPerSecond) throw Failure("the game did not reach the garage");
        display.Show();
        driver.Step();
    }
    report["boot_s"] = Rounded(boot.Seconds());
    // On the same clock as the boot, so this figure includes boot_s and adds the first frame drawn
    // in full.
    StepAndDraw(driver);
    report["garage_drawn_s"] = Rounded(boot.Seconds());

    // The expectations make sure that the seeded parts are on the car, as a bare one would give
    // figures for a cheaper scene.
    Play(driver,
         "wait until ready StartScreen \n tap StartScreen \n wait 1 \n expect fitted Scoop \n expect fitted Extra");
    // The touch is held through the whole measurement, and the next steps begin by releasing it.
    Play(driver, "press at 0.5 0.55");
    report["scenes"]["garage"] = MeasureScene(driver, "garage");

    Play(driver, "release \n wait until ready RaceButton \n tap RaceButton");
    // Follows the tap directly, so that the frames of the switch itself are caught.
    report["scene_switch_ms"] = Rounded(LongestFrameUntil(driver, Scenes::DRAG));
    Play(driver, "drive green until gear is 2");
    report["scenes"]["race"] = MeasureScene(driver, "race");
    // Read before the highway and the long play, which run later in the same process and could
    // raise it.
    report["peak_rss_mb"] = std::lround(PeakMegabytes());
    driver.Quit();
    return report;
}

/// The highway race on its own, past its tutorial, once the car is under way among the traffic.
Report MeasureHighway(const DriverSetup& setup) {
    Driver driver(setup);
    Play(driver, "seed WYHmnkfdyiRshVic 1 \n open highway \n wait 2 \n wait until highway-z > 100 within 20");
    Report report = MeasureScene(driver, "highway");
    driver.Quit();
    return report;
}

}  // namespace

// The game comes first because its peak of memory would otherwise include the other measures. The
// highway is then added beside the garage and the race.
Report Bench(const DriverSetup& setup) {
    Report report = MeasureGame(setup);
    report["scenes"]["highway"] = MeasureHighway(setup);
    report["realtime_multiple"] = std::lround(RealtimeMultiple(setup));
    const EngineCost engine = MeasureEngine();
    report["engine_frame_us"] = Rounded(engine.frameMicroseconds);
    report["engine_frame_allocations"] = engine.frameAllocations;
    return report;
}

}  // namespace tarnline::drive
