#pragma once

#include <string>
#include <string_view>

namespace tarnline {

/// Remote values for a build with no service behind them: every key has its default.
struct RemoteController {
    static std::string GetRemoteConfig(std::string_view /*key*/, std::string fallback) { return fallback; }
    static std::string GetStringValue(std::string_view /*key*/, std::string fallback) { return fallback; }
    static int GetIntValue(std::string_view /*key*/, int fallback) { return fallback; }
    static float GetFloatValue(std::string_view /*key*/, float fallback) { return fallback; }
    static bool GetBoolValue(std::string_view /*key*/, bool fallback) { return fallback; }
};

}  // namespace tarnline
