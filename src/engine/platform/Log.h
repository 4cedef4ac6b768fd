#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/events/Event.h"

namespace engine {

enum class LogLevel {
    Info,
    Warning,
    Error,
    /// The engine caught an exception. The game goes on, but a test or a driven run fails.
    Fault,
};

struct LogEntry {
    LogLevel level = LogLevel::Info;
    /// May hold colour tags.
    std::string message;
    /// The name of the object that the message is about, if any.
    std::string context;
};

using LogSink = std::function<void(const LogEntry&)>;

/// Any thread may write. The sink and the hook hear a worker's lines on the main thread, with the next frame.
class Log {
public:
    static void Write(LogEntry entry);
    static void Info(std::string message) { Write({LogLevel::Info, std::move(message), {}}); }
    static void Warning(std::string message) { Write({LogLevel::Warning, std::move(message), {}}); }
    static void Error(std::string message) { Write({LogLevel::Error, std::move(message), {}}); }

    /// The hook. It does not hear what its own listeners write.
    static inline Event<const LogEntry&> OnMessage;

    /// A sink that prints entries of `threshold` and above to the standard error, without their colour tags.
    static LogSink Terminal(LogLevel threshold);

private:
    friend class Engine;

    static void Open(LogSink sink);
    static void DeliverQueued();
    static void Close();
};

void ReportFault(const Object* owner, const char* callback, const std::exception& error);

/// Runs one callback of game code. What it throws is logged as a fault, and the frame goes on.
template <class Callback>
void Guarded(const Object* owner, const char* callbackName, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(owner, callbackName, error);
    }
}

}  // namespace engine
