#pragma once

#include <list>

#include "game/Prelude.h"

namespace tarnline {

/// The developers' options. Anyone may add one at any time, also before the interface exists; `DebugConsolePanel`
/// shows them.
///
///     DebugConsole::Instance().AddOption("Reinit Adjust", this, &AdjustManager::ReinitAdjust);
class DebugConsole {
public:
    struct Option {
        std::string name;
        std::string category;
        int sortOrder = 0;
        /// Has no listener once the option's owner is gone.
        Event<> onPressed;
    };

    static inline Event<> OnInitialized;

    static DebugConsole& Instance() { return Service<DebugConsole>(); }

    /// `handler` is a method of `owner` or a lambda. The option lasts as long as its owner.
    template <class Owner, class Handler>
    void AddOption(std::string name, Owner* owner, Handler handler, std::string category = "Default",
                   int sortOrder = 0) {
        Insert(std::move(name), std::move(category), sortOrder).onPressed.Add(owner, std::move(handler));
    }

    bool IsInitialized() const { return initialized; }
    /// Switches on the small trigger that opens the panel.
    void Init();

    /// By category and sort order, and otherwise as they were added.
    std::list<Option>& Options() { return options; }

private:
    Option& Insert(std::string name, std::string category, int sortOrder);

    std::list<Option> options;
    bool initialized = false;
};

}  // namespace tarnline
