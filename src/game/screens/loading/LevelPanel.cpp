/*
 * Writes the level on its labels when OnLevelChanged fires. Both panels format it through
 * LevelText, so level 7 reads "Level 7" on each of them. Neither asks for the level itself: the
 * event's argument is their one source.
 */
#include "engine/ui/Text.h"
#include "game/core/events/UIEventManager.h"

namespace tarnline {
namespace {

std::string LevelText(int level) {
    return fmt::format("Level {}", level);
}

}  // namespace

/// Shows the runner's level.
class LevelPanel : public Component {
public:
    void Describe(Fields& fields) override { fields("levelText", levelText); }

private:
    void OnEnable() override { Listen(UIEventManager::OnLevelChanged, &LevelPanel::SetLevelText); }
    void SetLevelText(int level) { levelText->SetText(LevelText(level)); }

    Handle<Text> levelText;
};

/// The same, on several labels.
class UILevelPanel : public Component {
public:
    void Describe(Fields& fields) override { fields("levelText", levelText); }

private:
    void OnEnable() override { Listen(UIEventManager::OnLevelChanged, &UILevelPanel::SetLevelText); }

    void SetLevelText(int level) {
        for (const Handle<Text>& label : levelText) label->SetText(LevelText(level));
    }

    // Filled under the same field name as LevelPanel's single label; an empty list shows nothing.
    std::vector<Handle<Text>> levelText;
};

CONTENT_TYPE(LevelPanel);
CONTENT_TYPE(UILevelPanel);

}  // namespace tarnline
