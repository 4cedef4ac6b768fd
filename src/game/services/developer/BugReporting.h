#pragma once

#include <deque>

#include "game/Prelude.h"

namespace tarnline {

/// Keeps the log of the run, and writes its errors into a mail draft when the player asks.
class BugReporting : public UniqueAsset<BugReporting> {
public:
    static constexpr std::string_view resourcePath = "Settings/BugReporting";

    static void StartLogStoring();
    static void StopLogStoring();
    static void ClearStorage();

    static int ErrorLogCount() { return static_cast<int>(Instance()->Errors.size()); }
    static int WarningLogCount() { return static_cast<int>(Instance()->Warnings.size()); }
    static int InfoLogCount() { return static_cast<int>(Instance()->Information.size()); }
    static bool HasAnyErrors() { return ErrorLogCount() > 0; }
    static bool HasAnyWarnings() { return WarningLogCount() > 0; }

    static void OpenMailAppForBugReporting();

    void Describe(Fields& fields) override;

    /// Settings that nothing reads: a report holds the errors alone.
    bool IncludeInformationLogs = false;
    bool IncludeWarningLogs = false;
    bool IncludeErrorLogs = true;

private:
    struct StoredLog {
        std::string logContent;
        /// The object that the message was about: the log has no more of a trace than that.
        std::string stackTrace;
        std::string_view logType;
    };
    /// The newest comes first.
    using Stack = std::deque<StoredLog>;

    void Store(const engine::LogEntry& entry);
    std::string Report() const;

    std::string SupportMail;
    /// Of each kind. A mail link that grows without end would no longer open.
    int mostLogs = 100;

    Stack Information;
    Stack Warnings;
    Stack Errors;
};

}  // namespace tarnline
