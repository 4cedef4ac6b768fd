#include "drive/Bench.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "app/Display.h"
#include "drive/Allocations.h"
#include "drive/EngineBench.h"
#include "drive/Samples.h"
#include "engine/scene/SceneManager.h"
#include "game/core/boot/Scenes.h"

namespace tarnline::drive {

using namespace engine;

namespace {

using Report = nlohmann::ordered_json;

constexpr const char* garageScene = "showroom/garage";
constexpr const char* raceScene = "showroom/track";
constexpr int warmUpFrames = 30;
constexpr int drawnFrames = 300;
constexpr double bootLimitSeconds = 5;
constexpr double undrawnSeconds = 60;

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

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

Report MeasureScene(Driver& driver) {
    for (int frame = 0; frame < warmUpFrames; ++frame) StepAndDraw(driver);

    Samples cpu, whole, allocations, drawCalls, triangles;
    for (int frame = 0; frame < drawnFrames; ++frame) {
        const int64_t before = AllocationCount();
        const Stopwatch watch;
        driver.Step();
        BuildPicture(driver);
        const double cpuMilliseconds = watch.Milliseconds();
        const int64_t allocated = AllocationCount() - before;
        FinishPicture(driver);
        whole.Add(watch.Milliseconds());

        const DrawStatistics statistics = driver.GetDisplay().list.Statistics();
        cpu.Add(cpuMilliseconds);
        allocations.Add(static_cast<double>(allocated));
        drawCalls.Add(statistics.drawCalls);
        triangles.Add(statistics.triangles);
    }
    return {{"cpu_ms_p99", Rounded(cpu.Percentile(99))},
            {"frame_ms_p50", Rounded(whole.Median())},
            {"draw_calls", std::lround(drawCalls.Max())},
            {"triangles", std::lround(triangles.Max())},
            {"allocations_p50", std::lround(allocations.Median())}};
}

/// The wall time that a stretch of the game takes with drawing off.
double SecondsUndrawn(Driver& driver) {
    const Stopwatch watch;
    driver.Wait(undrawnSeconds);
    return watch.Seconds();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Report MeasureGame(const DriverSetup& setup) {
    Report report;
    const Stopwatch boot;
    Driver driver(setup);
    const auto inGarage = [] { return SceneManager::ActiveBuildIndex() == static_cast<int>(Scenes::DRIFT); };
    if (!driver.WaitUntil(inGarage, bootLimitSeconds)) throw Failure("the game did not reach the garage");
    StepAndDraw(driver);
    report["boot_s"] = Rounded(boot.Seconds());

    driver.Quit();
    driver.Start(garageScene);
    report["scenes"]["garage"] = MeasureScene(driver);
    double wallSeconds = SecondsUndrawn(driver);

    const Stopwatch sceneSwitch;
    driver.Open(raceScene);
    StepAndDraw(driver);
    report["scene_switch_ms"] = Rounded(sceneSwitch.Milliseconds());
    report["scenes"]["race"] = MeasureScene(driver);
    wallSeconds += SecondsUndrawn(driver);

    report["realtime_multiple"] = std::lround(2 * undrawnSeconds / wallSeconds);
    report["peak_rss_mb"] = std::lround(PeakMegabytes());
    driver.Quit();
    return report;
}

}  // namespace

Report Bench(const DriverSetup& setup) {
    Report report = MeasureGame(setup);
    const EngineCost engine = MeasureEngine();
    report["engine_frame_us"] = Rounded(engine.frameMicroseconds);
    report["engine_frame_allocations"] = engine.frameAllocations;
    return report;
}

}  // namespace tarnline::drive
