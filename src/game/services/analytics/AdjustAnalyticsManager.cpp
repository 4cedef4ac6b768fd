/*
 * Turns what happens in the game into short event names and sends each through `ReadyToSend`,
 * which reports it as a design or progression event and then tries attribution by token. Level and
 * power upgrade events pass a filter first, so that only chosen levels are reported. Apart from
 * the names, `S2SAdRevenueEvent` starts a coroutine that posts an advert's revenue to a configured
 * server.
 */
#include "game/services/analytics/AdjustAnalyticsManager.h"

#include "engine/platform/Network.h"
#include "game/core/util/Logger.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/QuarrowAnalytics.h"
#include "game/services/outside/Attribution.h"
#include "game/services/outside/Mediation.h"

namespace tarnline {
namespace {

constexpr std::array trackedPowerLevels{10, 25, 40};

// The result is a key into the token table, so its spelling has to match a row there exactly. Only
// `WIN` ignores the postfix. An empty postfix keeps the underscore: `TIMER` with `F1` is sent as
// "rw__x2".
std::string RewardedName(RewardedAdType adType, const std::string& postfix) {
    switch (adType) {
        case RewardedAdType::WIN: return "claim";
        case RewardedAdType::BONUS: return postfix + "_bonus";
        case RewardedAdType::TIMER: return postfix + "_x2";
        case RewardedAdType::UPGRADE: return postfix + "_lvl";
        case RewardedAdType::PUNCH: return postfix + "_punch";
        case RewardedAdType::FREE: return postfix + "_free";
    }
    // Reached by a value that no case names; the event is then called just "rw_".
    return {};
}

}  // namespace

CONTENT_TYPE(AdjustAnalyticsManager);

void AdjustAnalyticsManager::Describe(Fields& fields) {
    fields("trackedLevels", trackedLevels)("url", url)("event_token", event_token)("appToken", appToken);
    fields.Check(url.empty() || url.starts_with("https://"), "url carries tokens, so it must begin with https://");
}

// The first component to wake keeps the role; a later one returns before it touches anything.
void AdjustAnalyticsManager::Awake() {
    if (instance) return;
    instance = this;
    AnalyticsDataContainer::Instance()->Init();
}

// `status` picks the funnel's kind of event. One that no branch names, such as `Fail`, sends
// nothing to the funnel but still tries the token.
void AdjustAnalyticsManager::ReadyToSend(const std::string& key, GAProgressionStatus status) {
    if (status == GAProgressionStatus::Undefined) {
        QuarrowAnalytics::CreateDesignEvent(key);
    } else if (status == GAProgressionStatus::Start) {
        QuarrowAnalytics::CreateProgressionEvent("Levels", key, ProgressionEvents::START);
    } else if (status == GAProgressionStatus::Complete) {
        QuarrowAnalytics::CreateProgressionEvent("Levels", key, ProgressionEvents::COMPLETED);
    }
    // A name without a token is only logged here; its funnel event has already gone out.
    if (!QuarrowAnalytics::CreateAdjustEvent(key)) PrintLog("Key value pair doesnt match! Key: " + key);
}

void AdjustAnalyticsManager::SendName(const std::string& key) {
    ReadyToSend(key, GAProgressionStatus::Undefined);
}

void AdjustAnalyticsManager::RewardedEvents(RewardedAdType adType, RewardedType type) {
    SendName("rw_" + RewardedName(adType, GetRwUpgradePossix(type)));
}

std::string AdjustAnalyticsManager::GetRwUpgradePossix(RewardedType type) {
    if (type == RewardedType::F1) return {};
    std::string name(EnumName(type));
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

// Sends two names for one advert: one for the place where it was shown and "int_all" for the
// total.
void AdjustAnalyticsManager::InterstitialEvents(bool inDragScene) {
    SendName(inDragScene ? "int_race_count" : "int_idle_count");
    InterstitialAllCount();
}

void AdjustAnalyticsManager::LevelStartEvent(int levelID, bool loop) {
    SendLevelEvent(levelID, loop, "start", GAProgressionStatus::Start);
}

void AdjustAnalyticsManager::LevelCompletedEvent(int levelID, bool loop) {
    SendLevelEvent(levelID, loop, "complete", GAProgressionStatus::Complete);
}

// Levels outside `trackedLevels` are dropped for the funnel and attribution alike. A tracked level
// 7 gives "level7start", or "loopbronze7start" in the loop.
void AdjustAnalyticsManager::SendLevelEvent(int levelID, bool loop, std::string_view stage,
                                            GAProgressionStatus status) {
    if (std::ranges::count(trackedLevels, levelID) == 0) return;
    ReadyToSend(fmt::format("{}{}{}", loop ? "loopbronze" : "level", levelID, stage), status);
}

// The level is read from the current league at the time of the call, not passed in. At 25 the name
// is "pwr25_" and the league's name; at 26 nothing is sent.
void AdjustAnalyticsManager::UpgradeEvents(UpgradeTypes upgradeType) {
    if (upgradeType != UpgradeTypes::Power) return;
    const Handle<LeagueSettings> league = LeagueManager::instance->currentLeague;
    const int level = league->LeagueUpgradeSettings()->GetPowerUpgradeLevel();
    if (std::ranges::count(trackedPowerLevels, level) == 0) return;
    SendName(fmt::format("pwr{}_{}", level, league->GetLeagueNameForAnalytics()));
}

void AdjustAnalyticsManager::SendGADesignEvent(std::string_view msg) {
    QuarrowAnalytics::CreateDesignEvent(msg);
}

void AdjustAnalyticsManager::SendEvent(std::string_view adjustKey) {
    Attribution::Get().TrackEvent(adjustKey);
}

void AdjustAnalyticsManager::PrintLog(const std::string& msg) {
    Logger::LogSuccess(msg);
}

void AdjustAnalyticsManager::S2SAdRevenueEvent(const AdImpression& info) {
    if (!url.empty()) StartCoroutine(S2SAdRevenue(info.NetworkName, info.Revenue));
}

// Takes its arguments by value because the coroutine goes on after its caller has returned, when a
// reference into the `AdImpression` could dangle.
Routine AdjustAnalyticsManager::S2SAdRevenue(std::string networkName, double revenue) {
    const Pending<std::string> adID = Attribution::Get().GetAdvertisingId();
    co_await adID.Arrival();

    const auto escaped = Network::EscapeUrl;
    // `url` goes in unescaped, since it is the address itself; the values after it are escaped so
    // that a "&" or a blank in a network's name cannot split the query.
    const engine::Request request = Network::Post(fmt::format(
        "{}s2s=1&event_token={}&app_token={}&gps_adid={}&source={}&ad_impressions_count=1&revenue={}&currency=USD", url,
        escaped(event_token), escaped(appToken), escaped(adID.Result()), escaped(networkName),
        escaped(GeneralText(revenue))));
    // Keeps `request` alive in the coroutine's frame until it is done. The outcome is not looked
    // at, and nothing is sent again.
    co_await WaitUntil([&] { return request.IsDone(); });
}

}  // namespace tarnline
