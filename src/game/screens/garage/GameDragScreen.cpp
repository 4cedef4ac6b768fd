/*
 * Listens for screen changes while enabled and, on GAMEDRAG, shows each area in its list. Other
 * screens are ignored, so nothing here hides the areas again.
 */
#include "game/core/events/UIEventManager.h"
#include "game/screens/framework/UIDynamicArea.h"

namespace tarnline {

/// Slides its areas in with the `GAMEDRAG` screen.
class GameDragScreen : public Component {
public:
    static inline Handle<GameDragScreen> instance;

    void Describe(Fields& fields) override { fields("manuallyOpenAreas", manuallyOpenAreas); }

private:
    void Awake() override {
        // A handle that is already set is kept.
        if (!instance) instance = this;
    }

    void OnEnable() override { Listen(UIEventManager::OnChangeScreen, &GameDragScreen::OnChangeScreen); }

    void OnChangeScreen(UIScreenType screen) {
        if (screen != UIScreenType::GAMEDRAG) return;
        for (const Handle<UIDynamicArea>& area : manuallyOpenAreas) area->Show();
    }

    // Left empty, the change to GAMEDRAG moves nothing.
    std::vector<Handle<UIDynamicArea>> manuallyOpenAreas;
};

CONTENT_TYPE(GameDragScreen);

}  // namespace tarnline
