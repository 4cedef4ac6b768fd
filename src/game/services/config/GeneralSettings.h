#pragma once

#include "game/Prelude.h"
#include "game/services/config/ABGroups.h"

namespace tarnline {

/// The game's general switches, and the flags through which it asks for its A/B groups. The groups are final by the
/// time that the first scene after the boot loads.
class GeneralSettings : public UniqueAsset<GeneralSettings> {
public:
    static constexpr std::string_view resourcePath = "Settings/GeneralSettings";

    void Describe(Fields& fields) override;

    bool autoMode() const { return IsIn("autoGear", ABGroups::AutoGear_A); }
    bool tuningButton() const { return IsIn("tuningButton", ABGroups::TuningButton_A); }
    bool staminaAB() const { return IsIn("stamina_ab", ABGroups::Stamina_A); }
    bool UpgradeEconomyAB() const { return IsIn("funnel_economy", ABGroups::FunnelEconomy_A); }
    bool MoneyTextAB() const { return IsIn("money_text", ABGroups::MoneyText_A); }
    bool CounterTextAB() const { return IsIn("counter_text", ABGroups::CounterText_A); }
    bool JessicaTutorialAB() const { return !IsIn("jessica_tutorial", ABGroups::JessicaTutorial_Def); }
    bool JessicaImageAB() const { return IsIn("jessica_tutorial", ABGroups::JessicaTutorial_A); }
    bool garageTunningButtonAB() const { return IsIn("garage_tuning", ABGroups::GarageTuning_A); }
    bool RwSliderAB() const { return IsIn("bonusPopUp", ABGroups::BonusPopUp_A); }
    bool RewardedAsInterstitialDefGroup() const { return IsIn(advertTest, ABGroups::RewardedAsIntersitital_Def); }
    bool RewardedAsInterstitialAGroup() const { return IsIn(advertTest, ABGroups::RewardedAsInterstitial_A); }
    bool RewardedAsInterstitialBGroup() const { return IsIn(advertTest, ABGroups::RewardedAsInterstitial_B); }
    bool RewardedAsInterstitialCGroup() const { return IsIn(advertTest, ABGroups::RewardedAsInterstitial_C); }
    UIABType uiAB() const { return UIABType::DEF; }

    /// Once per install: a player who has raced before this version gets some nitro.
    void CheckAppUpdate();
    static bool UpdateCheck();

    void SetDefaultMoneyIcon() { UpdateAllMoneyIcon(defaultMoneyIcon); }
    void UpdateAllMoneyIcon(Handle<Sprite> icon);

    /// Empty, and an index of -1, when there are no colours.
    Handle<Material> GetRandomMaterial(int& index) const;
    Handle<Material> GetTargetMaterial(int index) const;

    /// The physical car shifts up by itself.
    bool playerAutoGear = false;
    /// The drag tutorial counts as done.
    bool testMode = false;
    float staminaReg = 3;
    /// Templates of the race environments' bundle.
    std::vector<std::string> dragEnvironmentPaths;
    Handle<Sprite> currentMoneyIcon;
    Handle<Sprite> defaultMoneyIcon;

    // Settings that nothing reads.
    bool isAppUpdated = false;
    Handle<Sprite> ZTIcon;
    bool loadFromAssetBundles = false;
    Handle<GameObject> leagueItemPrefab;
    int UIABVal = 0;

private:
    static constexpr std::string_view advertTest = "RewardedAsInterstitial";
    static bool IsIn(std::string_view test, ABGroups group);

    std::vector<Handle<Material>> carColors;
};

}  // namespace tarnline
