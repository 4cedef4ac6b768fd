/*
 * Turns the number of races won into the numbers around the current race: with 4 won it shows 4, 5
 * and 6, and with none won it shows 1 and 2 in the other layout. Redraws come from two events, one
 * bringing the number and the other making the panel read the stored level.
 */
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline {

/// The current race between the last and the next. The first race has a layout of its own, with nothing before it.
class ProgressionPanel : public Component {
public:
    void Describe(Fields& fields) override {
        fields("levelIndicator3", levelIndicator3)("prevLevel", prevLevel);
        fields("currentLevel", currentLevel)("nextLevel", nextLevel);
        fields("levelIndicator2", levelIndicator2)("currentLevel2", currentLevel2)("nextLevel2", nextLevel2);
    }

private:
    void OnEnable() override {
        Listen(EventManager::OnProgressionUIChanged, &ProgressionPanel::Show);
        Listen(EventManager::OnLeagueLoaded, &ProgressionPanel::ShowStored);
        // Either event may have been raised before the panel was enabled, so the stored level is
        // drawn at once.
        ShowStored();
    }

    void ShowStored() { Show(LeagueManager::instance->currentLeague->LeagueProgressLevel()); }

    void Show(int won) {
        const bool first = won == 0;
        levelIndicator2->SetActive(first);
        levelIndicator3->SetActive(!first);
        prevLevel->SetText(std::to_string(won));
        (first ? currentLevel2 : currentLevel)->SetText(std::to_string(won + 1));
        (first ? nextLevel2 : nextLevel)->SetText(std::to_string(won + 2));
    }

    Handle<GameObject> levelIndicator3;
    Handle<Text> prevLevel;
    Handle<Text> currentLevel;
    Handle<Text> nextLevel;
    Handle<GameObject> levelIndicator2;
    Handle<Text> currentLevel2;
    Handle<Text> nextLevel2;
};

CONTENT_TYPE(ProgressionPanel);

}  // namespace tarnline
