/*
 * Brings the assets folder up to date while doing as little work as it can. The ledger of the last
 * run is read first, worker threads then compare hashes and run the stale jobs, and the calling
 * thread finally sums up, removes leftovers and writes the new ledger. The workers share the old
 * ledger, which they only read, a hasher with its own lock, and a vector of outcomes in which each
 * index belongs to one worker.
 */
#include "bake/Runner.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "bake/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// For each baked file, by its path below the assets folder, the hash of what it was made from.
using Ledger = std::map<std::string, std::size_t>;

constexpr std::string_view ledgerName = ".ledger";
// Recorded for the outputs of a failed job, so that they stay known to the ledger and are not
// removed as leftovers, yet do not count as fresh next time.
constexpr std::size_t failedHash = 0;

struct Outcome {
    std::size_t hash = failedHash;
    bool baked = false;
    std::string error;
};

Ledger ReadLedger(const fs::path& assets) {
    Ledger ledger;
    // Without a ledger the loop ends at once, and every output counts as stale.
    std::ifstream stream(assets / ledgerName);
    std::size_t hash = 0;
    std::string name;
    while (stream >> hash >> std::ws && std::getline(stream, name)) ledger[name] = hash;
    return ledger;
}

void WriteLedger(const fs::path& assets, const Ledger& ledger) {
    std::string text;
    // The name comes last because it may hold spaces: `42 fonts/My Font.otf` reads back as 42 and
    // the rest of the line.
    for (const auto& [name, hash] : ledger) text += fmt::format("{} {}\n", hash, name);
    WriteFile(assets / ledgerName, text);
}

std::string NameOf(const fs::path& output, const fs::path& assets) {
    return output.lexically_relative(assets).generic_string();
}

/// Reads each input once, however many jobs share it.
class InputHasher {
public:
    explicit InputHasher(std::size_t codeHash) : codeHash(codeHash) {}

    std::size_t Hash(const Job& job) {
        std::string summary = std::to_string(codeHash);
        for (const fs::path& input : job.inputs) summary += SummaryOf(input);
        return hash(summary);
    }

private:
    /// Names count as well as bytes, because a sprite or a template is called after its file.
    const std::string& SummaryOf(const fs::path& input) {
        // Held while the file is read too, so a second job that wants the same input waits for the
        // summary instead of reading it again.
        const std::scoped_lock lock(mutex);
        // A map never moves its elements, so the returned reference stays good after the lock is
        // gone, while other threads insert.
        std::string& summary = summaries[input.native()];
        // A finished summary starts with a space, so an empty one means not yet read. If the read
        // throws, it stays empty and the next job tries again.
        if (summary.empty()) summary = fmt::format(" {} {}", input.filename().string(), hash(ReadFile(input)));
        return summary;
    }

    std::size_t codeHash;
    std::hash<std::string> hash;
    std::mutex mutex;
    std::map<std::string, std::string> summaries;
};

Outcome Update(const Job& job, const fs::path& assets, const Ledger& ledger, InputHasher& hasher) {
    try {
        const std::size_t hash = hasher.Hash(job);
        const auto isFresh = [&](const fs::path& output) {
            const auto entry = ledger.find(NameOf(output, assets));
            return entry != ledger.end() && entry->second == hash && fs::exists(output);
        };
        // One stale or missing output runs the whole job again. A job without outputs counts as
        // fresh and does not run.
        if (std::all_of(job.outputs.begin(), job.outputs.end(), isFresh)) return {hash, false, {}};

        for (const fs::path& output : job.outputs) fs::create_directories(output.parent_path());
        job.run();
        return {hash, true, {}};
    } catch (const std::exception& error) {
        // An exception that left a worker thread would end the program, so it becomes an outcome
        // here.
        return {failedHash, false, error.what()};
    }
}

void OnEveryCore(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0. The threads join when this vector is destroyed, so the
    // function returns only once all work is done, and `next`, declared earlier, outlives them.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

// Two such jobs could write the same file at once and would fight over one ledger entry. This runs
// before any job does.
void RefuseSharedOutputs(std::span<const Job> jobs) {
    std::set<fs::path> outputs;
    for (const Job& job : jobs) {
        for (const fs::path& output : job.outputs) {
            if (!outputs.insert(output).second) {
                throw std::runtime_error(fmt::format("{}: two sources bake to this file; rename one", output.string()));
            }
        }
    }
}

}  // namespace

Report RunJobs(std::span<const Job> jobs, const fs::path& assets, std::size_t codeHash) {
    RefuseSharedOutputs(jobs);
    const Ledger before = ReadLedger(assets);
    InputHasher hasher(codeHash);
    std::vector<Outcome> outcomes(jobs.size());
    OnEveryCore(jobs.size(), [&](std::size_t index) { outcomes[index] = Update(jobs[index], assets, before, hasher); });

    Report report;
    Ledger after;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        const Outcome& outcome = outcomes[index];
        report.baked += outcome.baked;
        if (!outcome.error.empty()) report.errors.push_back(outcome.error);
        for (const fs::path& output : jobs[index].outputs) after[NameOf(output, assets)] = outcome.hash;
    }
    // Counts only files that were really there, since `remove` returns false for one already gone.
    // The ledger is written after this, so if a removal throws, the old one still lists what is
    // left to remove.
    for (const auto& [name, hash] : before) {
        if (!after.contains(name)) report.removed += fs::remove(assets / name);
    }
    WriteLedger(assets, after);
    return report;
}

}  // namespace bake
