/*
 * Turns the console's options into buttons. The trigger appears once the console is initialized,
 * and Open rebuilds the whole list each time, so an option added while the panel is up shows at
 * the next opening.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/developer/DebugConsole.h"

namespace tarnline {

/// Shows the debug console: a small trigger once the console is running, and behind it a button for each option.
class DebugConsolePanel : public Component {
public:
    void Describe(Fields& fields) override {
        fields("trigger", trigger)("panel", panel)("list", list)("optionTemplate", optionTemplate);
        fields.Action("Open", this, &DebugConsolePanel::Open);
    }

private:
    void OnEnable() override {
        // The event has already gone out if Init ran before this was enabled, so the flag is
        // checked as well.
        if (DebugConsole::Instance().IsInitialized()) trigger->SetActive(true);
        Listen(DebugConsole::OnInitialized, [this] { trigger->SetActive(true); });
    }

    void Open() {
        DebugConsole::Instance().Init();
        list->DestroyChildren();
        for (DebugConsole::Option& option : DebugConsole::Instance().Options()) {
            // The owner is gone, and a button would do nothing.
            if (!option.onPressed.HasListeners()) continue;
            const Handle<Button> button = Instantiate(optionTemplate, list);
            button->gameObject->name = option.name;
            button->GetComponentInChildren<Text>()->SetText(option.name);
            // The reference outlives this call: a std::list does not move its options when others
            // are added.
            button->onClick.Add(this, [&option] { option.onPressed(); });
        }
        panel->SetActive(true);
    }

    Handle<GameObject> trigger;
    Handle<GameObject> panel;
    Handle<Transform> list;
    Handle<Button> optionTemplate;
};

CONTENT_TYPE(DebugConsolePanel);

}  // namespace tarnline
