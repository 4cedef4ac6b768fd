#include "drive/Damage.h"

#include <fstream>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Child.h"
#include "drive/Ledger.h"
#include "engine/storage/Database.h"
#include "engine/storage/DiskStore.h"
#include "game/economy/flights/MoneyAnimator.h"

namespace tarnline::drive {

using namespace engine;
using Report = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

/// Of game time: enough to reach the garage and buy, race or drift a little.
constexpr double caseMinutes = 0.5;
/// Of game time, to fill the store that every case starts from.
constexpr double playedMinutes = 15;
/// Of the wall's time. A case that is still going then has hung, unless it is the windowed game, which plays on.
constexpr std::chrono::seconds hangLimit(90);
constexpr std::chrono::seconds windowedLimit(15);
constexpr int parallelCases = 4;
constexpr size_t mostExamples = 20;

/// A word that tells the player why the game will not start.
constexpr std::string_view refusals[] = {"cannot save the game", "another copy of the game"};

constexpr uid_t nobody = 65534;

/// Open to all, for the cases that run as nobody.
fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "tarnline-damage-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a folder for the sweep");
    chmod(pattern.c_str(), 0755);
    return pattern;
}

/// Gives the folder to whoever a case that runs unprivileged runs as, so that only its permissions stand in the way.
void HandOver(const fs::path& folder) {
    if (geteuid() != 0) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) chown(entry.path().c_str(), nobody, nobody);
    chown(folder.c_str(), nobody, nobody);
}

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Overwrite(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

StoredValues Stored(const fs::path& folder) {
    return DiskStore(folder).Load();
}

void Store(const fs::path& folder, const std::string& key, const StoredValue& value) {
    DiskStore(folder).Commit(std::array{StoredChange{key, value}});
}

/// Every number of a record, or the whole text of another, replaced.
std::string WithNumbers(const std::string& text, const std::string& number) {
    if (!text.starts_with("<?xml")) return number;
    static const std::regex numbers(">-?[0-9]+(\\.[0-9]+)?(E[-+]?[0-9]+)?<");
    return std::regex_replace(text, numbers, ">" + number + "<");
}

/// The ways in which one stored value is damaged: whether the game could still read it as its kind, and the value.
struct Harm {
    std::string name;
    StoredValue value;
    bool readable;
};

std::vector<Harm> Harms(const StoredValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // A text that is no record, such as a name, is read whatever it says: the game may find that it names nothing, and
    // choose again. A record that cannot be read, or a value of the wrong kind, must be kept.
    const bool record = text && text->starts_with("<?xml");
    std::vector<Harm> harms = {{"empty", std::string(), text && !record}};
    if (text) {
        harms.push_back({"garbled", text->substr(0, text->size() / 2) + "\x01<garbled", !record});
        // A record may hold such numbers, or set itself aside: it is read either way.
        harms.push_back({"negative", WithNumbers(*text, "-1"), true});
        harms.push_back({"huge", WithNumbers(*text, "99999999999999999999"), true});
        harms.push_back({"wrong-type", 7, false});
    } else if (std::holds_alternative<int>(value)) {
        harms.push_back({"garbled", std::string("\x01garbled"), false});
        harms.push_back({"negative", -1, true});
        harms.push_back({"huge", std::numeric_limits<int>::max(), true});
        harms.push_back({"lowest", std::numeric_limits<int>::min(), true});
        harms.push_back({"wrong-type", 0.5f, false});
    } else {
        harms.push_back({"garbled", std::string("\x01garbled"), false});
        harms.push_back({"negative", -1.0f, true});
        harms.push_back({"huge", std::numeric_limits<float>::max(), true});
        harms.push_back({"not-a-number", std::numeric_limits<float>::quiet_NaN(), true});
        harms.push_back({"wrong-type", 7, false});
    }
    return harms;
}

/// One start of the game on a damaged copy of the played folder.
struct Case {
    std::string name;
    std::function<void(const fs::path& folder)> damage;
    /// Empty when what the folder holds afterwards keeps what the game could not read; else why not.
    std::function<std::string(const fs::path& folder)> check;
    /// The windowed game, and not the driver, and whether it may refuse with a clear word.
    bool windowed = false;
    bool mayRefuse = false;
    bool diskFull = false;
    bool readOnly = false;
};

/// The damaged value is still in the store: under its key, or set aside beside it.
std::string Kept(const fs::path& folder, const std::string& key, const StoredValue& damaged) {
    const StoredValues after = Stored(folder);
    for (const auto& [name, value] : after) {
        if ((name == key || name.starts_with(key + ".damaged")) && value == damaged) return {};
    }
    const auto now = after.find(key);
    return fmt::format("what it could not read is gone; {} now holds {}", key,
                       now == after.end() ? "nothing" : "\"" + Spell(now->second).substr(0, 60) + "\"");
}

std::vector<Case> KeyCases(const StoredValues& played, bool quick) {
    std::vector<Case> cases;
    size_t turn = 0;
    for (const auto& [key, value] : played) {
        std::vector<Harm> harms = Harms(value);
        if (quick) harms = {harms[turn++ % harms.size()]};
        for (Harm& harm : harms) {
            Case damaged{.name = fmt::format("{} {}", key, harm.name)};
            damaged.damage = [key, value = harm.value](const fs::path& folder) { Store(folder, key, value); };
            if (!harm.readable) {
                damaged.check = [key, value = harm.value](const fs::path& folder) { return Kept(folder, key, value); };
            }
            cases.push_back(std::move(damaged));
        }
    }
    return cases;
}

/// Whether those bytes, as the store's file, read as exactly the values that were played, and not as fewer or others.
/// It is judged before the game plays on them: in play the game deletes keys of its own, such as money that it owed.
bool ReadsWhole(const std::string& bytes, const StoredValues& played) {
    const fs::path scratch = MakeFolder();
    Overwrite(scratch / DiskStore::fileName, bytes);
    bool whole = false;
    try {
        whole = Database(scratch / DiskStore::fileName).ReadAll() == played;
    } catch (const DatabaseError&) {
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return whole;
}

std::vector<Case> FileCases(const fs::path& playedFolder, const StoredValues& played) {
    const std::string whole = Contents(playedFolder / DiskStore::fileName);
    std::vector<std::pair<std::string, std::string>> damages = {
        {"cut to nothing", ""},
        {"cut to 100 bytes", whole.substr(0, 100)},
        {"cut to a quarter", whole.substr(0, whole.size() / 4)},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut to three quarters", whole.substr(0, whole.size() * 3 / 4)},
        {"less its last byte", whole.substr(0, whole.size() - 1)},
        {"garbled at its head", std::string(100, '\x5a') + whole.substr(100)},
        {"garbled in its middle",
         whole.substr(0, whole.size() / 2) + std::string(4096, '\x5a') + whole.substr(whole.size() / 2 + 4096)},
    };
    std::vector<Case> cases;
    for (auto& [name, bytes] : damages) {
        Case damaged{.name = "the store " + name};
        damaged.damage = [bytes](const fs::path& folder) { Overwrite(folder / DiskStore::fileName, bytes); };
        damaged.check = [bytes, played, readsWhole = ReadsWhole(bytes, played)](const fs::path& folder) {
            return SetAsideOrRead(folder, bytes, readsWhole, played);
        };
        cases.push_back(std::move(damaged));
    }
    return cases;
}

std::string Untouched(const fs::path& folder, const std::string& before) {
    return Contents(folder / DiskStore::fileName) == before ? "" : "the store was changed";
}

std::string AllThere(const fs::path& folder, const StoredValues& played) {
    const StoredValues after = Stored(folder);
    for (const auto& [key, value] : played) {
        const auto now = after.find(key);
        if (now == after.end() || now->second != value) return key + " was lost";
    }
    return {};
}

void MakeReadOnly(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) chmod(entry.path().c_str(), 0444);
    chmod(folder.c_str(), 0555);
}

std::vector<Case> FolderCases(const fs::path& playedFolder, const StoredValues& played) {
    const std::string whole = Contents(playedFolder / DiskStore::fileName);
    const auto untouched = [whole](const fs::path& folder) { return Untouched(folder, whole); };
    const auto allThere = [&played](const fs::path& folder) { return AllThere(folder, played); };
    const auto emptied = [](const fs::path& folder) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    };
    std::vector<Case> cases;
    for (const bool windowed : {false, true}) {
        const std::string by = windowed ? " (the windowed game)" : "";
        cases.push_back({.name = "the folder read-only" + by,
                         .damage = MakeReadOnly,
                         .check = untouched,
                         .windowed = windowed,
                         .mayRefuse = true,
                         .readOnly = true});
        cases.push_back({.name = "the store file read-only" + by,
                         .damage = [](const fs::path& folder) { chmod((folder / DiskStore::fileName).c_str(), 0444); },
                         .check = untouched,
                         .windowed = windowed,
                         .mayRefuse = true,
                         .readOnly = true});
        cases.push_back({.name = "the folder full, and new" + by,
                         .damage = emptied,
                         .windowed = windowed,
                         .mayRefuse = true,
                         .diskFull = true});
    }
    cases.push_back({.name = "the folder full", .damage = [](const fs::path&) {}, .check = allThere, .diskFull = true});
    return cases;
}

class Sweep {
public:
    Sweep(const DriverSetup& setup, bool quick) : setup(setup), quick(quick), folder(MakeFolder()) {}

    ~Sweep() {
        std::error_code ignored;
        // Whatever the cases left read-only must become writable to be removed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
            chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
        }
        if (faultCount == 0) fs::remove_all(folder, ignored);
    }

    Report Run() {
        const fs::path playedFolder = Play();
        const StoredValues played = Stored(playedFolder);
        std::vector<Case> cases = KeyCases(played, quick);
        std::ranges::move(FileCases(playedFolder, played), std::back_inserter(cases));
        std::ranges::move(FolderCases(playedFolder, played), std::back_inserter(cases));
        RunAll(cases, playedFolder);

        Report report{{"keys", played.size()}, {"cases", cases.size()}, {"played", starts},
                      {"refused", refused},    {"faults", faultCount},  {"failed", faultCount == 0 ? 0 : 1}};
        if (faultCount > 0) {
            report["examples"] = examples;
            report["kept"] = folder.string();
        }
        return report;
    }

private:
    /// The store that the cases start from: a spree's, of some minutes.
    fs::path Play() {
        const fs::path played = folder / "played";
        const pid_t spree = Launch({.words = SpreeWords(played, playedMinutes), .log = folder / "played.log"});
        const Ending ending = Await(spree, hangLimit);
        if (ending.ExitCode() != 0)
            throw Failure("the spree that fills the store failed; see " + (folder / "played.log").string());
        return played;
    }

    std::vector<std::string> SpreeWords(const fs::path& data, double minutes) const {
        return {"tarnline-drive",           "spree",     "--data-dir",           data.string(), "--seed",
                fmt::to_string(setup.seed), "--minutes", fmt::to_string(minutes)};
    }

    struct Running {
        pid_t child;
        size_t index;
        fs::path data;
        fs::path log;
        std::chrono::steady_clock::time_point born;
    };

    void RunAll(const std::vector<Case>& cases, const fs::path& playedFolder) {
        std::vector<Running> running;
        size_t next = 0;
        while (next < cases.size() || !running.empty()) {
            while (next < cases.size() && std::ssize(running) < parallelCases) {
                running.push_back(Begin(cases[next], next, playedFolder));
                ++next;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::erase_if(running, [&](const Running& run) { return Poll(cases[run.index], run); });
        }
    }

    Running Begin(const Case& damaged, size_t index, const fs::path& playedFolder) {
        const fs::path data = folder / fmt::format("case-{}", index);
        fs::copy(playedFolder, data, fs::copy_options::recursive);
        if (damaged.readOnly) HandOver(data);
        damaged.damage(data);
        const fs::path log = folder / fmt::format("case-{}.log", index);
        ChildSetup child{.log = log, .diskFull = damaged.diskFull, .unprivileged = damaged.readOnly};
        if (damaged.windowed) {
            child.words = {"tarnline", "--data-dir", data.string(), "--time-server", "127.0.0.1"};
            // No box for the player may wait on a desktop's display for somebody to close it.
            child.environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "DISPLAY=", "WAYLAND_DISPLAY="};
        } else {
            child.words = SpreeWords(data, caseMinutes);
        }
        return {Launch(child), index, data, log, std::chrono::steady_clock::now()};
    }

    /// True when the case is over.
    bool Poll(const Case& damaged, const Running& run) {
        int status = 0;
        const bool ended = waitpid(run.child, &status, WNOHANG) == run.child;
        const auto age = std::chrono::steady_clock::now() - run.born;
        const bool overdue = age > (damaged.windowed ? std::chrono::duration<double>(windowedLimit) : hangLimit);
        if (!ended && !overdue) return false;
        if (!ended) {
            kill(run.child, SIGKILL);
            waitpid(run.child, &status, 0);
        }
        FinishLog(run.child);
        Judge(damaged, run, ended ? std::optional(status) : std::nullopt);
        return true;
    }

    void Judge(const Case& damaged, const Running& run, std::optional<int> status) {
        const std::string log = Contents(run.log);
        const auto fail = [&](const std::string& what) {
            ++faultCount;
            const std::string line = fmt::format("{}: {}", damaged.name, what);
            fmt::print(stderr, "{}\n", line);
            if (examples.size() < mostExamples) examples.push_back(line);
        };
        // The windowed game plays on until it is closed; one that is still playing at the limit has started.
        if (!status && !damaged.windowed) return fail("it hung; see " + run.log.string());
        if (status && WIFSIGNALED(*status))
            return fail(fmt::format("it crashed ({}); see {}", strsignal(WTERMSIG(*status)), run.log.string()));
        if (status && WEXITSTATUS(*status) != 0) {
            const bool clear =
                std::ranges::any_of(refusals, [&](auto word) { return log.find(word) != std::string::npos; });
            if (!damaged.mayRefuse || !clear) return fail("it failed; see " + run.log.string());
            ++refused;
        } else {
            ++starts;
        }
        if (!damaged.check) return;
        const std::string broken = damaged.check(run.data);
        if (!broken.empty()) fail(broken);
    }

    const DriverSetup setup;
    const bool quick;
    const fs::path folder;
    std::vector<std::string> examples;
    int64_t faultCount = 0;
    int starts = 0;
    int refused = 0;
};

/// The keys that the game deletes of itself in play, so that a store read whole may lack them afterwards.
constexpr std::string_view keysThatPlayForgets[] = {MoneyAnimator::owedKey};

/// The first of the played keys that the store lacks after play, less those that play forgets; empty when none.
std::string LostInPlay(const fs::path& folder, const StoredValues& played) {
    const StoredValues after = Stored(folder);
    for (const auto& [key, value] : played) {
        if (after.contains(key) || std::ranges::find(keysThatPlayForgets, key) != std::end(keysThatPlayForgets)) {
            continue;
        }
        return fmt::format("the file was read whole, but {} was gone after play", key);
    }
    return {};
}

}  // namespace

Report Damage(const DriverSetup& setup, bool quick) {
    return Sweep(setup, quick).Run();
}

std::string SetAsideOrRead(const fs::path& folder, const std::string& damaged, bool readsWhole,
                           const StoredValues& played) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(std::string(DiskStore::fileName) + ".unreadable")) {
            if (entry.path().string().ends_with("-wal")) continue;
            return Contents(entry.path()) == damaged ? "" : "the file that was set aside is not the one that was found";
        }
    }
    if (damaged.empty()) return {};
    return readsWhole ? LostInPlay(folder, played) : "the file was neither read whole nor set aside";
}

}  // namespace tarnline::drive
