#pragma once

#include "game/core/events/UIScreenType.h"
#include "game/screens/garage/AttentionBadge.h"

namespace tarnline {

class UIDynamicArea;
class UpgradePanel;
struct InputEventArgs;

/// The bottom of the garage. It shows one thing at a time: the upgrade cards, the tuning menu, the steering wheel, or
/// the customization menu.
class BottomPanelController : public Component {
public:
    static inline Handle<BottomPanelController> Instance;

    static inline Event<> OnStatusDisabled;
    static inline Event<> OnStatusAttention;
    static inline Event<> OnActivateTuningUI;
    static inline Event<> OnActivateCustomizationUI;
    static inline Event<> OnSetCounterText;
    static void TriggerStatusDisabled() { OnStatusDisabled(); }
    static void TriggerStatusAttention() { OnStatusAttention(); }
    static void TriggerActivateTuningUI() { OnActivateTuningUI(); }
    static void TriggerActivateCustomizationUI() { OnActivateCustomizationUI(); }
    static void TriggerSetCounterText() { OnSetCounterText(); }

    void Describe(Fields& fields) override;

    /// Opens the tuning menu, or closes it.
    void ChangeUI();
    /// The same, but the row of tunings stays scrolled as it was.
    void ChangeUI(bool status);
    void CloseTuningUI();
    /// Closes the tuning menu, and with it the customization that it is a tab of.
    void CloseUI();
    /// Says that no tuning is left to buy.
    void StatusTick();

    // The steering layout's two sides.
    void ActivateUpgradeUI();
    void ActivateSteerUI();

    void ActivateCustomizationNavigator();
    void CloseCustomizationNavigator();
    /// Acts twice, a frame apart, to have the last word over those who hear a change of screen later.
    Routine SetCustomizaitonDependentPanelsActivity(bool state);
    void SetCustomizationButtonActivity(bool state);
    /// Shows it in a league whose car can be dressed: not the motorcycle's.
    void ShowCustomizationButtonWhereItDresses();
    /// Stores whether there is something new to see.
    void SetCustomizationButtonNotifierActivityData(bool state);
    void UpdateCustomizaitonButtonNotifierState();

    Handle<Button> tuningButton;
    Handle<UIDynamicArea> _eventButton;
    bool isTuningShow = false;
    /// The guided tutorial holds the tuning menu open.
    bool jessicaTutorialActive = false;
    bool isSteerShow = false;
    bool isCustomizationShow = false;

private:
    using Areas = std::vector<Handle<UIDynamicArea>>;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void EventManagerOnOnChangeScene(UIScreenType screen);
    void OnLeagueLoaded();
    void OnTouch(const InputEventArgs& touch);
    bool IsSteerLayout() const;

    void ShowUpgrades();
    void HideUpgrades();
    void ShowTunings();
    void ActivateTuningUI();
    void ActivateCustomizationUI();
    void SetTuningCounterText();
    void AnnounceCustomization(bool open);

    void StatusAttention();
    void StatusDisabled();
    void UpgradeStatusAttention();
    void UpgradeStatusDisabled() { steerUpgradeBadge.Clear(); }

    /// One of the two layouts is switched off at the start.
    Handle<UIDynamicArea> upgradePanelArea;
    Handle<UIDynamicArea> upgradePanelAreaA;
    Handle<UIDynamicArea> tuningPanelArea;
    /// Only in the steering layout.
    Handle<UIDynamicArea> steerPanelArea;
    Handle<RectTransform> rectUpgradePanel;
    Handle<UIDynamicArea> _customizationNavigator;
    Handle<Button> steerTuning;
    Handle<Text> tuningCounterText;
    Handle<GameObject> _customizationButton;
    Handle<RectTransform> questTabParent;

    AttentionBadge tuningBadge;
    AttentionBadge tuningBadgeA;
    AttentionBadge steerTuningBadge;
    AttentionBadge steerUpgradeBadge;
    AttentionBadge customizationBadge;
    // Either of these keeps the badges away.
    bool comingSoon = false;
    bool f1Active = false;
    /// The menu was opened on the ladder, and the garage was told so.
    bool openingAnnounced = false;

    // Hidden while customization is open.
    Areas _customizationDependentAreas;
    Areas _dynoUIAreas;
    /// Deaf while customization opens and closes.
    Areas _customizationStaticAreas;
    /// The way back, shown while customization is open.
    Handle<UIDynamicArea> garageCustomizationButton;

    Handle<UpgradePanel> _upgradePanel;
    Handle<CanvasGroup> _canvasGroup;
};

}  // namespace tarnline
