/*
 * Shows the reward for a lost race, pays it unasked after a short delay, and returns to the garage
 * through an interstitial when the player presses retry.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/text/NumberFormatter.h"
#include "game/screens/results/EndPanelBase.h"
#include "game/screens/results/Payouts.h"
#include "game/services/analytics/AnalyticsDataContainer.h"

namespace tarnline {
namespace {

constexpr double incomeWithoutRace = 400;
constexpr float payoutDelay = 0.5f;

}  // namespace

/// Pays a share of the lost race by itself, and leads back to the garage.
class FailPanel : public EndPanelBase {
public:
    void Describe(Fields& fields) override {
        EndPanelBase::Describe(fields);
        fields("retryButton", retryButton)("rewardText", rewardText);
    }

private:
    void OnEnable() override {
        // Without the base call this panel's counters and times would hear no events.
        EndPanelBase::OnEnable();
        Listen(UIEventManager::OnChangeScreen, &FailPanel::UIEventManager_OnChangeScreen);
        Listen(retryButton->onClick, &FailPanel::RetryButton);
    }

    void UIEventManager_OnChangeScreen(UIScreenType screen) {
        if (screen != UIScreenType::FAIL) return;
        // The panel lives on between races, so a payout from an earlier loss would still count as
        // this one's.
        paid = false;
        // Outside a race this gives 400 * 0.25 = 100.
        reward = FailReward(RaceIncome().value_or(incomeWithoutRace));
        rewardText->SetText(NumberFormatter::GetFormattedText(reward, "F2"));
        Invoke(&FailPanel::GetReward, payoutDelay);
        ShowEventButton();
    }

    void GetReward() { Pay(reward, UIScreenType::FAIL); }

    // Pays nothing itself: even if pressed before the payout begins, the routine waits for it.
    void RetryButton() {
        AnalyticsDataContainer::ValueChanged(DataTypes::AdType, "RaceFail_Interstitial");
        ShowInterstitial([this] { StartNextLevelRoutine(); });
    }

    Handle<Button> retryButton;
    Handle<Text> rewardText;
    double reward = 0;
};

CONTENT_TYPE(FailPanel);

}  // namespace tarnline
