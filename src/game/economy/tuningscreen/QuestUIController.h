#pragma once

#include "game/Prelude.h"

namespace tarnline {

class QuestTab;
class UIDynamicArea;

/// The row of tunings. It also tells the car, after every load, which of them it has.
class QuestUIController : public Component {
public:
    void Describe(Fields& fields) override;

    /// In the order shown, and at least as many as any league has tunings.
    std::vector<Handle<QuestTab>> questTabs;
    // The screen's fade, its sliding area and the row of cards, for the scene; the list needs none of them.
    Handle<CanvasGroup> canvasGroup;
    Handle<UIDynamicArea> u_DynamicArea;
    Handle<Transform> questContent;

private:
    void Awake() override;
    void OnEnable() override;
    void LoadQuests();
    void ReInitQuestTabs();
    void CheckAllQuestStatus();
    void CheckMoney();
    Routine RestoreToggles();

    bool questLoadCompleted = false;
};

}  // namespace tarnline
