#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/template/GameModManager.h"

namespace tarnline::runner {

/// The template scene's two panels. They raise what the racing game's loading screen and screen hub otherwise would.
class RunnerMenu : public Component {
public:
    void Describe(Fields& fields) override {
        fields("startPanel", startPanel)("donePanel", donePanel)("levelLabel", levelLabel)("onwardLabel", onwardLabel);
        fields.Check(startPanel && donePanel && levelLabel && onwardLabel, "needs both panels and both labels");
        fields.Action("Play", this, &RunnerMenu::Play);
        fields.Action("Next", this, &RunnerMenu::Next);
    }

private:
    void OnEnable() override {
        Listen(EventManager::OnLevelCompleted, [this] { donePanel->SetActive(true); });
        // The loader counts a completed level at once, before the next is loaded.
        Listen(EventManager::OnLevelChanged,
               [this](int level) { onwardLabel->SetText(fmt::format("ON TO LEVEL {}", level)); });
        Listen(EventManager::OnLevelLoaded, [this](int level) {
            levelLabel->SetText(fmt::format("LEVEL {}", level));
            donePanel->SetActive(false);
            startPanel->SetActive(true);
        });
    }

    // After every start, for the progress record is loaded by one.
    void Start() override {
        Invoke([] { EventManager::instance->LoadingComplete(); }, 0);
    }

    void Play(GameMode mode) {
        startPanel->SetActive(false);
        GameModManager::Instance->startMode = mode;
        EventManager::instance->StartGame();
    }

    void Next() {
        EventManager::instance->NextLevel();
        EventManager::instance->RestartGame();
    }

    Handle<GameObject> startPanel;
    Handle<GameObject> donePanel;
    Handle<Text> levelLabel;
    Handle<Text> onwardLabel;
};

CONTENT_TYPE(RunnerMenu);

}  // namespace tarnline::runner
