#include "drive/Soak.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/Display.h"
#include "drive/Controls.h"
#include "drive/FairPlayer.h"
#include "drive/Journey.h"

namespace tarnline::drive {
namespace {

using Report = nlohmann::ordered_json;

constexpr int settleRaces = 20;
/// The heap's own rounding and the log's bounded buffer move memory by a few megabytes.
constexpr double memoryMarginMegabytes = 8;
/// Objects come and go with the screens that are open; a leak grows without end, past any such swing.
constexpr double countMargin = 0.05;
constexpr size_t countMarginAtLeast = 8;
/// A fair player that has lost waits to buy a level first, and near the top that may take an advert it refuses. The
/// soak races all the same then, for it counts races, not wins.
constexpr double patienceMinutes = 5;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Sample {
    double megabytes;
    engine::Census census;
};

using Field = size_t engine::Census::*;
constexpr std::pair<const char*, Field> counts[] = {
    {"objects", &engine::Census::objects},   {"components", &engine::Census::components},
    {"routines", &engine::Census::routines}, {"delayed_calls", &engine::Census::delayedCalls},
    {"tweens", &engine::Census::tweens},     {"assets", &engine::Census::assets},
    {"sounds", &engine::Census::sounds},
};

/// What grew past the settled race and its margin, if anything.
Report Growth(const std::vector<Sample>& samples) {
    Report grown = Report::object();
    if (std::ssize(samples) <= settleRaces) return grown;
    const Sample& settled = samples[settleRaces - 1];
    const auto later = std::span(samples).subspan(settleRaces);
    const double mostMegabytes = std::ranges::max(later, {}, &Sample::megabytes).megabytes;
    if (mostMegabytes > settled.megabytes + memoryMarginMegabytes) {
        grown["resident_mb"] = {settled.megabytes, mostMegabytes};
    }
    for (const auto& [name, field] : counts) {
        const size_t base = settled.census.*field;
        size_t most = 0;
        for (const Sample& sample : later) most = std::max(most, sample.census.*field);
        const auto margin = std::max(countMarginAtLeast, static_cast<size_t>(static_cast<double>(base) * countMargin));
        if (most > base + margin) grown[name] = {base, most};
    }
    return grown;
}

void RaceOnce(Driver& driver, FairPlayer& player) {
    const double limit = driver.SecondsPlayed() + patienceMinutes * 60;
    while (driver.SecondsPlayed() < limit) {
        if (player.Act().has_value()) return;
    }
    // The player still answers what comes up, and the race starts as soon as its button can be tapped.
    for (const double giveUp = limit + patienceMinutes * 60; !CanTap("RaceButton"); player.Act()) {
        if (driver.SecondsPlayed() > giveUp) {
            throw Failure("the race could not be started; see " + driver.TakePicture("soak-stuck").string());
        }
    }
    Journey("tap RaceButton \n drive human", {}).Play(driver);
}

}  // namespace

Report Soak(const DriverSetup& setup, int races) {
    Driver driver(setup);
    FairPlayer player(driver);
    std::vector<Sample> samples;
    while (std::ssize(samples) < races) {
        RaceOnce(driver, player);
        // A picture a race, so that what the graphics side keeps is counted too.
        Display& display = driver.GetDisplay();
        display.list.Build(engine::Screen::Size());
        display.graphics.Submit(display.list);
        display.graphics.Finish();
        samples.push_back({ResidentMegabytes(), engine::TakeCensus()});
    }
    driver.Quit();

    Report report{{"races", races}, {"settle_races", settleRaces}};
    const auto column = [&](auto read) {
        Report values = Report::array();
        for (const Sample& sample : samples) values.push_back(read(sample));
        return values;
    };
    report["resident_mb"] = column([](const Sample& sample) { return std::round(sample.megabytes * 10) / 10; });
    for (const auto& [name, field] : counts) {
        report[name] = column([field](const Sample& sample) { return sample.census.*field; });
    }
    report["grown"] = Growth(samples);
    report["failed"] = report["grown"].empty() ? 0 : 1;
    return report;
}

}  // namespace tarnline::drive
