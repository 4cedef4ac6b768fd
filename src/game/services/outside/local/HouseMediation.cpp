// An advert network whose only advertiser is the game itself. It needs no connection, and earns nothing.

#include "engine/ui/Image.h"
#include "game/services/outside/Mediation.h"
#include "game/services/outside/local/HouseAdvert.h"
#include "game/services/outside/local/LocalService.h"

namespace tarnline {
namespace {

using namespace local;

constexpr std::string_view service = "adverts";
constexpr const char* noFill = "No advert is to be had";

AdImpression HouseImpression(const std::string& unit, const std::string& format) {
    return {.AdUnitIdentifier = unit, .AdFormat = format, .NetworkName = "House", .RevenuePrecision = "exact"};
}

// One advert format as a small state machine. Load sets loading and, a frame later, loaded; Show
// sets showing until the card closes or fails. Both ends clear loaded, so each advert needs a
// fresh Load.
class HouseFullScreenAds final : public FullScreenAds {
public:
    HouseFullScreenAds(std::string format, std::string prefab, bool rewards)
        : format(std::move(format)), prefab(std::move(prefab)), rewards(rewards) {}

private:
    void Load(const std::string&) override {
        // An advert in hand or on its way makes this return without a callback. As loaded is
        // tested first, the exchange cannot leave loading set beside it.
        if (loaded || std::exchange(loading, true)) return;
        // Note runs while the capture is built, so the journal line and the outage check belong to
        // the moment of the call, and only the answer waits for the next frame.
        Later([this, filled = Note(Outage::AdvertLoad, "Load")] {
            loading = false;
            loaded = filled;
            filled ? OnLoaded() : OnLoadFailed(noFill);
        });
    }

    // An outage that begins after loading hides the advert without discarding it: loaded stays
    // true, so it is ready again when the outage ends.
    bool IsReady(const std::string&) const override { return loaded && !Outages::Has(Outage::AdvertLoad); }

    void Show(const std::string& unit) override {
        // A second request joins the advert that is up.
        if (std::exchange(showing, true)) return;
        // Note comes first so that a Show with nothing loaded is journalled too.
        if (!Note(Outage::AdvertDisplay, "Show") || !loaded) return Later([this] { FailToDisplay(); });

        // The card covers the game at once, so that the button that asked for it cannot be pressed again.
        Instantiate(Resources::LoadPrefab(prefab))->GetComponent<HouseAdvert>()->Play([this](bool watched) {
            Later([this, watched] { Finish(watched); });
        });
        // Play returns before the card can be closed, so this is queued ahead of Finish, and
        // OnDisplayed comes before OnHidden. The unit is copied because the reference may be gone
        // by the next frame.
        Later([this, unit] {
            OnDisplayed();
            OnRevenuePaid(unit, HouseImpression(unit, format));
        });
    }

    void FailToDisplay() {
        showing = loaded = false;
        OnDisplayFailed("The advert could not be displayed");
    }

    void Finish(bool watched) {
        // The flags are cleared before the events, so a handler may call Load at once.
        showing = loaded = false;
        Journal::Write(service, "Closed", {{"format", format}, {"watched", watched}});
        if (watched && rewards) OnReceivedReward();
        OnHidden();
    }

    bool Note(Outage outage, std::string_view call) const {
        return Record(outage, service, call, {{"format", format}});
    }

    const std::string format;
    const std::string prefab;
    const bool rewards;
    bool loading = false;
    bool loaded = false;
    bool showing = false;
};

class HouseBannerAds final : public BannerAds {
    static constexpr const char* format = "BANNER";

    void Create(const std::string& bannerUnit) override {
        unit = bannerUnit;
        Later([this, filled = Record(Outage::AdvertLoad, service, "Load", {{"format", format}})] {
            filled ? OnLoaded() : OnLoadFailed(noFill);
        });
    }

    // The search includes inactive objects because the strip may still be hidden when its colour
    // is set.
    void SetBackgroundColor(Color color) override { Strip()->GetComponentInChildren<Image>(everywhere)->color = color; }

    void Show() override {
        // A strip already in view returns before Record, so a repeated Show adds no journal line
        // and no revenue. The prefab has to come inactive, or the first Show would stop here.
        if (Strip()->IsActiveSelf() || !Record(Outage::AdvertDisplay, service, "Show", {{"format", format}})) return;
        strip->SetActive(true);
        Later([this] { OnRevenuePaid(unit, HouseImpression(unit, format)); });
    }

    void Hide() override {
        Journal::Write(service, "Hide", {{"format", format}});
        Strip()->SetActive(false);
    }

    Handle<GameObject> Strip() {
        if (!strip) {
            strip = Instantiate(Resources::LoadPrefab("adverts/banner"));
            strip->SurviveSceneChanges();
        }
        return strip;
    }

    static constexpr Search everywhere = Search::IncludeInactive;
    std::string unit;
    Handle<GameObject> strip;
};

class HouseMediation final : public Mediation {
    void SetSdkKey(const std::string&) override { Journal::Write(service, "SetSdkKey"); }
    void SetUserId(const std::string&) override { Journal::Write(service, "SetUserId"); }
    void ShowDebugger() override { Journal::Write(service, "ShowDebugger"); }

    void Initialize() override {
        // An outage gives no failure event: OnInitialized just does not come for that call.
        if (Record(Outage::AdvertStart, service, "Initialize")) Later([this] { OnInitialized(); });
    }

    FullScreenAds& Interstitials() override { return interstitials; }
    FullScreenAds& Rewarded() override { return rewarded; }
    BannerAds& Banner() override { return banner; }

    HouseFullScreenAds interstitials{"INTER", "adverts/interstitial", false};
    HouseFullScreenAds rewarded{"REWARDED", "adverts/rewarded", true};
    HouseBannerAds banner;
};

}  // namespace

Mediation& Mediation::Get() {
    return ProvidedOr<Mediation, HouseMediation>();
}

}  // namespace tarnline
