/*
 * Hands a list of named actions from content to the debug console when the component awakes, and
 * offers a few ready actions for such lists to call. The options belong to this component, so they
 * lose their listeners when it goes.
 */
#include "engine/storage/Prefs.h"
#include "game/core/events/EventManager.h"
#include "game/rewards/timed/ZTTimeManager.h"
#include "game/services/developer/DebugConsole.h"
#include "game/services/outside/Mediation.h"

namespace tarnline {

struct DebugConsoleOption {
    void Describe(Fields& fields) { fields("name", name)("action", action); }

    std::string name;
    Calls action;
};

/// Puts the options that content lists into the debug console, and has some actions for them.
class DebugConsoleWrapper : public Component {
public:
    void Describe(Fields& fields) override {
        fields("OptionsList", OptionsList);
        fields.Action("ClearAllPrefs", this, &DebugConsoleWrapper::ClearAllPrefs);
        fields.Action("ShowMaxDebugger", this, &DebugConsoleWrapper::ShowMaxDebugger);
        fields.Action("Add5M", this, &DebugConsoleWrapper::Add5M);
        fields.Action("Add5AB", this, &DebugConsoleWrapper::Add5AB);
        fields.Action("Add1Hour", this, &DebugConsoleWrapper::Add1Hour);
    }

    void ClearAllPrefs() { Prefs::DeleteAll(); }
    void ShowMaxDebugger() { Mediation::Get().ShowDebugger(); }
    void Add5M() { EventManager::instance->AddCoin(5e6, false); }
    // 5e21 is beyond a 64-bit integer, which ends near 9.2e18, so the amount has to stay a
    // floating-point number.
    void Add5AB() { EventManager::instance->AddCoin(5e21, false); }
    void Add1Hour() { ZTTimeManager::AddTime(1); }

private:
    void Awake() override {
        for (const DebugConsoleOption& option : OptionsList) {
            // The lambda refers to the element inside OptionsList, so the vector must not grow,
            // shrink or be reassigned after this.
            DebugConsole::Instance().AddOption(option.name, this, [&option] { option.action(); });
        }
    }

    std::vector<DebugConsoleOption> OptionsList;
};

CONTENT_TYPE(DebugConsoleWrapper);

}  // namespace tarnline
