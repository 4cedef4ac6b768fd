/*
 * Files log messages by level into three capped stacks, and builds a mail link from the error
 * stack and the device's details. StartLogStoring joins Store to the log's event; the counts and
 * the report then read what Store has gathered. The static methods all work on the one shared
 * instance.
 */
#include "game/services/developer/BugReporting.h"

#include "engine/platform/Device.h"
#include "engine/platform/Network.h"

namespace tarnline {
namespace {

std::string DeviceDetails() {
    const engine::DeviceInfo& device = Device::Info();
    // The engine is built with the game, and has its version.
    return fmt::format(
        "\n Platform: {0} ---OSVersion: {1} ---DeviceID: {2} ---AppVersion: {3} ---EngineVersion: {3} ---BundleID: {4}",
        EnumName(device.platform), device.systemVersion, device.uniqueId, Device::AppVersion(),
        Device::AppIdentifier());
}

}  // namespace

CONTENT_TYPE(BugReporting);

void BugReporting::Describe(Fields& fields) {
    fields("SupportMail", SupportMail)("mostLogs", mostLogs);
    fields("IncludeInformationLogs", IncludeInformationLogs)("IncludeWarningLogs", IncludeWarningLogs);
    fields("IncludeErrorLogs", IncludeErrorLogs);
    // The address goes into the mail link unescaped, so a "?" in it would begin the query early
    // and cut the address short.
    fields.Check(SupportMail.find_first_of(" ?&#%") == std::string::npos, "SupportMail must be a bare address");
    fields.Check(mostLogs > 0, "mostLogs must be above 0");
}

void BugReporting::StartLogStoring() {
    // Removing first keeps a single registration, so that a second start cannot store each message
    // twice.
    StopLogStoring();
    Log::OnMessage.Add(Instance().Get(), &BugReporting::Store);
}

void BugReporting::StopLogStoring() {
    Log::OnMessage.Remove(Instance().Get(), &BugReporting::Store);
}

void BugReporting::ClearStorage() {
    for (Stack* stack : {&Instance()->Information, &Instance()->Warnings, &Instance()->Errors}) stack->clear();
}

void BugReporting::Store(const engine::LogEntry& entry) {
    // The stack keeps `type` as a view, so pass only text that outlives it, such as these
    // literals.
    const auto push = [&](Stack& stack, std::string_view type) {
        stack.push_front({entry.message, entry.context, type});
        // With mostLogs at 100, the 101st message goes in front and the oldest falls off the back.
        if (std::ssize(stack) > mostLogs) stack.pop_back();
    };
    if (entry.level == LogLevel::Info) push(Information, "Log");
    if (entry.level == LogLevel::Warning) push(Warnings, "Warning");
    if (entry.level == LogLevel::Error) push(Errors, "Error");
}

std::string BugReporting::Report() const {
    std::string body = "GameLogs:";
    for (const StoredLog& log : Errors) {
        body += fmt::format("[LogType: {}] [StackTrace: {}] Log: {}\n", log.logType, log.stackTrace, log.logContent);
    }
    return body + DeviceDetails();
}

void BugReporting::OpenMailAppForBugReporting() {
    // A raw "&" or line break from a log line would end the body early or spoil the link, so the
    // whole report is escaped.
    Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Instance()->SupportMail,
                                Network::EscapeUrl("Bug Reporting"), Network::EscapeUrl(Instance()->Report())));
}

}  // namespace tarnline
