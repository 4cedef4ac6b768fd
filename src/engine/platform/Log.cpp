/*
 * Passes each entry to the sink and then to the hook, on the main thread alone once the log is
 * open. `Open` makes its caller the main thread, and entries from other threads wait in `queued`
 * for `DeliverQueued`. The mutex guards that queue and the thread's id.
 */
#include "engine/platform/Log.h"

#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/Types.h"

namespace engine {
namespace {

// Not a service, because workers write to it, and so do the services while they end.
std::mutex mutex;
std::thread::id mainThread;
std::vector<LogEntry> queued;
LogSink sink;
bool inHook = false;

void Deliver(const LogEntry& entry) {
    if (sink) sink(entry);
    // A listener that writes comes back here: the sink has its entry by now, and skipping the hook
    // prevents endless recursion.
    if (std::exchange(inHook, true)) return;
    Guarded(nullptr, "the log's hook", [&] { Log::OnMessage(entry); });
    inHook = false;
}

std::string WithoutColorTags(std::string text) {
    for (const std::string_view tag : {"<color=", "</color"}) {
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            const size_t end = text.find('>', at);
            if (end == std::string::npos) break;
            text.erase(at, end + 1 - at);
        }
    }
    // If only blanks are left, `npos + 1` is 0 and the whole text goes.
    text.erase(text.find_last_not_of(" \n") + 1);
    return text;
}

}  // namespace

void Log::Write(LogEntry entry) {
    std::unique_lock lock(mutex);
    // No running thread has this id, so it means that the log is not open.
    if (mainThread == std::thread::id()) {
        Terminal(LogLevel::Warning)(entry);
    } else if (mainThread != std::this_thread::get_id()) {
        queued.push_back(std::move(entry));
    } else {
        // The mutex is not recursive: a sink or listener that writes would lock it a second time.
        lock.unlock();
        Deliver(entry);
    }
}

LogSink Log::Terminal(LogLevel threshold) {
    return [threshold](const LogEntry& entry) {
        constexpr const char* labels[] = {"info", "warning", "error", "fault"};
        if (entry.level < threshold) return;
        const std::string line = fmt::format("{}: {}\n", labels[int(entry.level)], WithoutColorTags(entry.message));
        std::fputs(line.c_str(), stderr);
    };
}

void Log::Open(LogSink newSink) {
    const std::scoped_lock lock(mutex);
    mainThread = std::this_thread::get_id();
    sink = std::move(newSink);
}

void Log::DeliverQueued() {
    std::vector<LogEntry> entries;
    {
        const std::scoped_lock lock(mutex);
        entries.swap(queued);
    }
    for (const LogEntry& entry : entries) Deliver(entry);
}

void Log::Close() {
    // Comes first, while the sink is still set and this still counts as the main thread.
    DeliverQueued();
    const std::scoped_lock lock(mutex);
    mainThread = {};
    sink = nullptr;
    queued.clear();
}

void ReportFault(const Object* owner, const char* callback, const std::exception& error) {
    const std::string where = owner ? fmt::format(" of {} \"{}\"", TypeName(typeid(*owner)), owner->Name()) : "";
    Log::Write(
        {LogLevel::Fault, fmt::format("in {}{}: {}", callback, where, error.what()), owner ? owner->Name() : ""});
}

}  // namespace engine
