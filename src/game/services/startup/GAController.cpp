/*
 * Brings up design analytics and the social service, and keeps one dimension string in the
 * preferences. InitGA splits by platform: iOS goes through a coroutine that asks for tracking
 * consent before it initializes, while other platforms initialize at once. SetDimensions hands a
 * value straight to the analytics, whereas the other dimension helpers touch only the stored
 * preference.
 */
#include "game/services/startup/GAController.h"

#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "game/core/events/EventManager.h"
#include "game/services/outside/Analytics.h"
#include "game/services/startup/QuarrowSDK.h"

namespace tarnline {
namespace {

constexpr std::string_view dimensionKey = "GA_Dim";

}  // namespace

CONTENT_TYPE(GAController);

void GAController::Awake() {
    if (!instance) instance = this;
    DesignAnalytics::Get().UseAppBuildNumber();
}

void GAController::OnEnable() {
    Listen(EventManager::OnLoadingComplete, [] {});
}

void GAController::InitGA() {
    DesignAnalytics& analytics = DesignAnalytics::Get();
    if (Device::Info().platform == engine::Platform::IOS) {
        StartCoroutine(InitializeAfterAsking());
    } else {
        analytics.Initialize();
    }
    // From here on nothing waits for the iOS consent answer, so `initCompleted` means that InitGA
    // has run, not that the analytics are initialized.
    QuarrowSDK::StartSocial(*this);
    analytics.SubscribeToImpressions();
    initCompleted = true;
}

Routine GAController::InitializeAfterAsking() {
    co_await DesignAnalytics::Get().RequestTrackingAuthorization().Arrival();
    DesignAnalytics::Get().Initialize();
}

void GAController::SetDimensions(std::string_view dimension) {
    DesignAnalytics::Get().SetCustomDimension01(dimension);
}

bool GAController::HasDimension() {
    return Prefs::HasKey(dimensionKey);
}

std::string GAController::Dimension() {
    return Prefs::GetString(dimensionKey);
}

void GAController::SetDimension(std::string dimension) {
    Prefs::SetString(dimensionKey, std::move(dimension));
}

}  // namespace tarnline
