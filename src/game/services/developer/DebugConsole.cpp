/*
 * Starts the debug console once and keeps its options sorted as they are added.
 */
#include "game/services/developer/DebugConsole.h"

namespace tarnline {

void DebugConsole::Init() {
    // The flag is set before the event goes out, so a listener that calls Init again does nothing.
    if (!std::exchange(initialized, true)) OnInitialized();
}

DebugConsole::Option& DebugConsole::Insert(std::string name, std::string category, int sortOrder) {
    // Finds the first option that sorts after the new one. Equal ones are passed over: among
    // orders 0, 0, 5 a new 0 becomes the third.
    const auto later = std::ranges::find_if(options, [&](const Option& other) {
        return std::tie(category, sortOrder) < std::tie(other.category, other.sortOrder);
    });
    Option& option = *options.emplace(later);
    option.name = std::move(name);
    option.category = std::move(category);
    option.sortOrder = sortOrder;
    return option;
}

}  // namespace tarnline
