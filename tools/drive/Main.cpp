/*
 * Reads the command line, runs the one command that it names, and prints the outcome as a single
 * line of JSON. DescribeOptions binds the options to fields of one Options object and gives each
 * command a function; parsing fills the fields and stores the chosen function in `work`, which
 * main calls afterwards. The exit code tells success, a failed run and wrong usage apart. An
 * exception from a command becomes a report too, so a caller can read failures in the same form.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Session.h"
#include "drive/Bench.h"
#include "drive/Campaign.h"
#include "drive/Damage.h"
#include "drive/Endure.h"
#include "drive/Monkey.h"
#include "drive/Run.h"
#include "drive/Soak.h"

namespace tarnline::drive {
namespace {

using Report = nlohmann::ordered_json;

// Differs from EXIT_FAILURE, so that a script can tell a mistyped command from a run that failed.
constexpr int usageExitCode = 2;

// The parser and the commands' functions keep references into this object, so it must stay in
// place and outlive the parser's use, which is why main declares it before the app.
struct Options {
    DriverSetup setup;
    std::vector<std::filesystem::path> journeys;
    std::optional<int> leagues;
    MonkeySetup monkey;
    int races = 500;
    /// How long a spree plays before it stops of itself.
    double minutes = 0;
    int kills = 0;
    double longestLife = 3;
    std::filesystem::path ledger;
    bool quick = false;
    /// What the chosen command does. A report whose `failed` is not 0 is a failure, as is anything thrown.
    std::function<Report()> work;
};

// Adds a command with the options that all of them share. The app owns the command, and the
// reference returned lets the caller add options of the command's own.
CLI::App& AddCommand(CLI::App& app, Options& options, const char* name, const char* purpose,
                     std::function<Report()> work) {
    CLI::App& command = *app.add_subcommand(name, purpose);
    command.add_option("--seed", options.setup.seed, "The same seed gives the same game");
    command.add_option("--data-dir", options.setup.dataFolder, "Play on this folder, and keep it")->type_name("DIR");
    command.add_option("--out", options.setup.pictureFolder, "Where pictures go")->type_name("DIR");
    command.add_flag("--verbose", options.setup.verbose, "Print the whole log");
    // Only notes the choice. The work itself starts in main once `parse` has returned, when the
    // options have been read and checked.
    command.callback([&options, work = std::move(work)] { options.work = work; });
    return command;
}

void DescribeOptions(CLI::App& app, Options& options) {
    const auto readSize = [&](const CLI::results_t& words) {
        // Returning false makes the parser reject the words as a usage error, and the screen size
        // keeps its earlier value.
        const std::optional<engine::IVec2> size = ParseScreenSize(words.front());
        if (size) options.setup.screenSize = *size;
        return size.has_value();
    };
    CLI::App& run = AddCommand(app, options, "run", "Play journeys; see docs/journeys.md",
                               [&] { return RunJourneys(options.setup, options.journeys); });
    run.add_option("journeys", options.journeys, "The files to play")->type_name("FILE")->required();
    run.add_option("--size", readSize, "The screen's size")->type_name("WxH");
    run.add_flag("--window", options.setup.windowed, "Watch, at the game's real speed");

    AddCommand(app, options, "campaign", "Play up the ladder from a fresh install",
               [&] { return Campaign(options.setup, options.leagues); })
        .add_option("--leagues", options.leagues, "Stop after this many (default: all)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);

    // The function copies the shared setup when it runs, not here, where nothing has been parsed
    // yet. The default for the saves waits for the same reason: with `--out shots` and no
    // `--saves` it becomes shots/saves.
    CLI::App& monkey =
        AddCommand(app, options, "monkey", "Touch at random, and see that a race can still be finished", [&] {
            options.monkey.driver = options.setup;
            if (options.monkey.saves.empty()) options.monkey.saves = options.setup.pictureFolder / "saves";
            return Monkey(options.monkey);
        });
    monkey.add_option("--minutes", options.monkey.minutes, "Of game time")
        ->type_name("M")
        ->check(CLI::PositiveNumber)
        ->required();
    // Without this option `start` stays empty and the seed decides: 7 starts advanced, 8 starts
    // fresh. Any word but the two in the map is a usage error.
    monkey.add_option("--start", options.monkey.start, "fresh or advanced (default: odd seeds advanced)")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, StartSave>{{"fresh", StartSave::Fresh}, {"advanced", StartSave::Advanced}}));
    monkey.add_option("--saves", options.monkey.saves, "Where the advanced save is built once (default: OUT/saves)")
        ->type_name("DIR");

    CLI::App& endure =
        AddCommand(app, options, "endure", "Kill a spree at random moments, and see that nothing is lost",
                   [&] { return Endure(options.setup, options.kills, options.longestLife); });
    endure.add_option("--kills", options.kills, "How many")->type_name("N")->check(CLI::PositiveNumber)->required();
    endure.add_option("--life", options.longestLife, "The longest that a spree lives, in seconds (default: 3)")
        ->type_name("S")
        ->check(CLI::PositiveNumber);

    // Both options may be left out: the ledger's path is then empty, and the minutes stay 0, which
    // stands for no limit. The check refuses a typed 0, so that value comes only from the default.
    CLI::App& spree = AddCommand(app, options, "spree", "Play on until killed, noting every save in a ledger",
                                 [&] { return Spree(options.setup, options.ledger, options.minutes); });
    spree.add_option("--ledger", options.ledger, "The file")->type_name("FILE");
    spree.add_option("--minutes", options.minutes, "Of game time, after which it stops (default: never)")
        ->type_name("M")
        ->check(CLI::PositiveNumber);

    AddCommand(app, options, "damage", "Start on a store with one thing wrong at a time, and see that nothing is lost",
               [&] { return Damage(options.setup, options.quick); })
        .add_flag("--quick", options.quick, "One damage of each key, in turn");

    // Race 20 is the mark that later races are held against, so the range starts at 21 to leave at
    // least one race to judge.
    AddCommand(app, options, "soak",
               "Race many times in one run, and see that memory and the census level off: no race may hold more than "
               "5% (at least 8) of a count over race 20, nor, of the templates and assets that each league loads, "
               "more than that or 8 MB of memory over the 5th race past the last first visit to a league",
               [&] { return Soak(options.setup, options.races); })
        .add_option("--races", options.races, "How many (default: 500)")
        ->type_name("N")
        ->check(CLI::Range(21, 100000));

    AddCommand(app, options, "bench", "Time the garage, a race and the engine", [&] { return Bench(options.setup); });

    // Exactly one command must be named, which is what guarantees that `work` is set when main
    // calls it.
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);
}

int Finish(const Report& report) {
    // Error texts and paths may hold bytes that are not UTF-8, on which a plain `dump` would
    // throw; here they are replaced and the report still comes out.
    fmt::print("{}\n", report.dump(-1, ' ', false, Report::error_handler_t::replace));
    // A report without `failed` counts as a success. The number itself does not reach the exit
    // code: 1 and 7 both give EXIT_FAILURE.
    return report.value("failed", 0) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tarnline::drive

// What can escape is a failure to print the report itself, and then there is nobody left to tell.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace tarnline::drive;

    // So that its lines and the log's stay in order in a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    CLI::App app("Plays Tarnline without a person.", "tarnline-drive");
    DescribeOptions(app, options);
    try {
        app.parse(argc, argv);
        return Finish(options.work());
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as an exception, but its code is 0 and so a success.
        // The library's various other codes all become 2. This handler must stand before the next
        // one, which would otherwise catch usage errors as well, since they derive from
        // `std::exception`.
        return app.exit(error) == 0 ? EXIT_SUCCESS : usageExitCode;
    } catch (const std::exception& error) {
        return Finish({{"failed", 1}, {"error", error.what()}});
    }
}
