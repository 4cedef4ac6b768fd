#pragma once

namespace tarnline {

/// The parameters that an analytics event can carry. The services receive the members' names.
enum class DataTypes {
    None,
    League,
    LevelID,
    StaminaUpgrade,
    PowerUpgrade,
    IncomeUpgrade,
    SoftCurrency,
    HardCurrency,
    Tickets,
    Nitro,
    TuningCount,
    NitroUsed,
    StartFeedback,
    Gear1,
    Gear2,
    Gear3,
    Gear4,
    Gear5,
    Gear6,
    TutorialStatus,
    TutorialID,
    SettingsStatus,
    ProductType,
    ButtonType = 26,
    TuningID,
    TuningCompleted,
    PlayTime,
    AdType,
    AdCount,
    DailyID,
    EventName,
    CostType,
    Cost,
    OpenTime,
    UpgradeName,
    UpgradeLevel,
    AdRevenue = 42,
    Currency,
    OfferItemID,
    ABGroup,
    TotalRaceID
};

}  // namespace tarnline
