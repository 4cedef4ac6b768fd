#include "drive/Soak.h"

#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/Display.h"
#include "drive/Controls.h"
#include "drive/FairPlayer.h"
#include "drive/Journey.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline::drive {
namespace {

using Report = nlohmann::ordered_json;

constexpr int settleRaces = 20;
/// A league's garage, car and scenery are loaded when it is first raced in, and their templates are kept for the run,
/// as every prefab is: the templates, the assets and memory grow with each league met. The first few races there also
/// meet its rivals and prizes for the first time. What lives in the scenes is judged from race `settleRaces` alone.
constexpr int leagueSettleRaces = 5;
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

/// Objects by where they live: the root's name and its child's, with templates apart.
using Whereabouts = std::map<std::string, size_t>;

void CountBelow(const engine::Transform& transform, const std::string& place, Whereabouts& counts) {
    ++counts[place];
    for (const engine::Transform* child : transform.Children()) CountBelow(*child, place, counts);
}

constexpr std::string_view templatePlace = "template ";

Whereabouts TakeWhereabouts() {
    std::set<const engine::GameObject*> templates;
    for (const engine::Handle<engine::GameObject>& root : engine::Resources::Templates()) templates.insert(root.Get());
    Whereabouts counts;
    for (const engine::Transform* root : engine::Service<engine::World>().Roots()) {
        const engine::GameObject& object = *root->gameObject;
        const std::string place = (templates.contains(&object) ? std::string(templatePlace) : "") + object.name;
        ++counts[place];
        for (const engine::Transform* child : root->Children()) {
            CountBelow(*child, place + "/" + child->gameObject->name, counts);
        }
    }
    return counts;
}

struct Sample {
    double megabytes;
    engine::Census census;
    int league;
};

/// Whether a figure may still grow with each league met.
enum class Settling { Run, League };

/// For each race, the race that it is judged against, or none before the counts may have levelled off: race
/// `settleRaces`, or by league the later of that and `leagueSettleRaces` past the last first visit to a league.
std::vector<std::optional<size_t>> Baselines(const std::vector<Sample>& samples, Settling settling) {
    std::vector<std::optional<size_t>> baselines(samples.size());
    std::set<int> seen;
    size_t settled = settleRaces - 1;
    for (size_t race = 0; race < samples.size(); ++race) {
        if (seen.insert(samples[race].league).second && settling == Settling::League) {
            settled = std::max<size_t>(settleRaces - 1, race + leagueSettleRaces - 1);
        }
        if (race > settled) baselines[race] = settled;
    }
    return baselines;
}

/// Where the objects of `now` differ from those of `then`: among the templates, or among what lives.
Report Moved(const Whereabouts& then, const Whereabouts& now, bool templates) {
    Report moved = Report::object();
    std::set<std::string> places;
    for (const auto& [place, count] : then) places.insert(place);
    for (const auto& [place, count] : now) places.insert(place);
    for (const std::string& place : places) {
        if (place.starts_with(templatePlace) != templates) continue;
        const auto was = then.contains(place) ? then.at(place) : 0;
        const auto is = now.contains(place) ? now.at(place) : 0;
        if (was != is) moved[place] = {was, is};
    }
    return moved;
}

struct Count {
    const char* name;
    size_t engine::Census::*field;
    Settling settling = Settling::Run;
};
constexpr Count counts[] = {
    {"objects", &engine::Census::objects},
    {"components", &engine::Census::components},
    {"templates", &engine::Census::templates, Settling::League},
    {"template_components", &engine::Census::templateComponents, Settling::League},
    {"routines", &engine::Census::routines},
    {"delayed_calls", &engine::Census::delayedCalls},
    {"tweens", &engine::Census::tweens},
    {"assets", &engine::Census::assets, Settling::League},
    {"sounds", &engine::Census::sounds},
};

/// What grew past the race it is judged against and its margin, if anything.
Report Growth(const std::vector<Sample>& samples) {
    Report grown = Report::object();
    const std::map<Settling, std::vector<std::optional<size_t>>> baselines = {
        {Settling::Run, Baselines(samples, Settling::Run)}, {Settling::League, Baselines(samples, Settling::League)}};
    const auto note = [&](const std::string& name, size_t base, size_t race, auto then, auto now) {
        Report& entry = grown[name];
        if (entry.is_null() || now > entry["most"].template get<decltype(now)>()) {
            entry = {{"from_race", base + 1}, {"was", then}, {"race", race + 1}, {"most", now}};
        }
    };
    for (size_t race = 0; race < samples.size(); ++race) {
        const Sample& sample = samples[race];
        if (const std::optional<size_t> base = baselines.at(Settling::League)[race]) {
            const Sample& settled = samples[*base];
            if (sample.megabytes > settled.megabytes + memoryMarginMegabytes) {
                note("resident_mb", *base, race, settled.megabytes, sample.megabytes);
            }
        }
        for (const auto& [name, field, settling] : counts) {
            const std::optional<size_t> base = baselines.at(settling)[race];
            if (!base) continue;
            const size_t then = samples[*base].census.*field;
            const auto margin =
                std::max(countMarginAtLeast, static_cast<size_t>(static_cast<double>(then) * countMargin));
            if (sample.census.*field > then + margin) note(name, *base, race, then, sample.census.*field);
        }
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
    samples.reserve(races);
    std::set<int> seen;
    size_t settled = settleRaces - 1;
    Whereabouts runWhereabouts, leagueWhereabouts;
    while (std::ssize(samples) < races) {
        RaceOnce(driver, player);
        // A picture a race, so that what the graphics side keeps is counted too.
        Display& display = driver.GetDisplay();
        display.list.Build(engine::Screen::Size());
        display.graphics.Submit(display.list);
        display.graphics.Finish();
        samples.push_back({ResidentMegabytes(), engine::TakeCensus(), LeagueManager::CurrentLeagueID()});
        // Only the race that later ones are judged against is kept by place: a map a race would itself grow the heap.
        if (seen.insert(samples.back().league).second) {
            settled = std::max<size_t>(settleRaces - 1, samples.size() + leagueSettleRaces - 2);
        }
        if (std::ssize(samples) == settleRaces) runWhereabouts = TakeWhereabouts();
        if (samples.size() - 1 == settled) leagueWhereabouts = TakeWhereabouts();
    }
    const Whereabouts lastWhereabouts = TakeWhereabouts();
    driver.Quit();

    Report report{{"races", races}, {"settle_races", settleRaces}, {"league_settle_races", leagueSettleRaces}};
    const auto column = [&](auto read) {
        Report values = Report::array();
        for (const Sample& sample : samples) values.push_back(read(sample));
        return values;
    };
    report["resident_mb"] = column([](const Sample& sample) { return std::round(sample.megabytes * 10) / 10; });
    for (const auto& [name, field, settling] : counts) {
        report[name] = column([field](const Sample& sample) { return sample.census.*field; });
    }
    report["league"] = column([](const Sample& sample) { return sample.league; });
    // Where the objects went between the race that each kind is judged against and the last race: a leak shows by
    // name.
    const auto baselines = Baselines(samples, Settling::League);
    if (baselines.back()) {
        report["moved"] = {
            {"objects", {{"from_race", settleRaces}, {"places", Moved(runWhereabouts, lastWhereabouts, false)}}},
            {"templates",
             {{"from_race", *baselines.back() + 1}, {"places", Moved(leagueWhereabouts, lastWhereabouts, true)}}}};
    }
    report["grown"] = Growth(samples);
    // A run that never settled has shown nothing, and does not pass.
    const auto judged = std::ranges::count_if(baselines, [](const auto& base) { return base.has_value(); });
    report["judged_races"] = judged;
    report["failed"] = report["grown"].empty() && judged > 0 ? 0 : 1;
    return report;
}

}  // namespace tarnline::drive
