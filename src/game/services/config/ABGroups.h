#pragma once

namespace tarnline {

/// The groups of all A/B tests. The names are remote values and analytics texts, so their spelling must stay.
enum class ABGroups {
    DailyRew_Def,
    DailyRew_A,
    Stamina_Def,
    Stamina_A,
    GarageTuning_Def = 7,
    GarageTuning_A,
    MoneyText_Def,
    MoneyText_A,
    TuningButton_Def,
    TuningButton_A,
    BonusPopUp_Def,
    BonusPopUp_A,
    CounterText_Def,
    CounterText_A,
    JessicaTutorial_Def,
    JessicaTutorial_A,
    JessicaTutorial_B,
    AutoGear_Def,
    AutoGear_A,
    FunnelEconomoy_Def,
    FunnelEconomy_A,
    RewardedAsIntersitital_Def,
    RewardedAsInterstitial_A,
    RewardedAsInterstitial_B,
    RewardedAsInterstitial_C
};

enum class UIABType { DEF, A, B };
enum class TuningABType { DEF, A, B, C };

}  // namespace tarnline
